#include "editor/QuelmaLookAndFeel.h"

QuelmaLookAndFeel::QuelmaLookAndFeel()
{
}

void QuelmaLookAndFeel::applyTextButtonColours()
{
}
