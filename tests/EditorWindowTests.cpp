/*
 * Opens the editor in a rig, checks that its width lies between 1140 and 1900, and renders it to
 * an image of exactly the editor's size.
 */
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

namespace editorWindowTests
{

using quelma::test::EditorRig;

TEST (EditorWindow, OpensAndRendersAtItsSize)
{
    EditorRig rig;
    ASSERT_NE (rig.editor, nullptr);
    EXPECT_GE (rig.editor->getWidth(), 1140);
    EXPECT_LE (rig.editor->getWidth(), 1900);

    const auto image = quelma::test::snapshotComponent (*rig.editor, "editor-default");
    EXPECT_EQ (image.getWidth(), rig.editor->getWidth());
    EXPECT_EQ (image.getHeight(), rig.editor->getHeight());
}

} // namespace editorWindowTests
