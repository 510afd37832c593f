#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// The block a host keeps our state in: the magic "VC2!", the byte length of the XML text as a
// 32-bit little-endian number, the text and a zero byte (the format of
// juce::AudioProcessor::copyXmlToBinary).

// The XML element a state block holds, or nullptr when the bytes are not such a block, the text is
// not valid UTF-8, or it is not XML that the parser can take safely (see isShallowXml).
std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes);

// True when the text is plain XML (an optional prolog of declarations and comments, one root
// element, elements with quoted attributes, text, comments and CDATA, the five named entities and
// numeric character references) nested no deeper than maxDepth. JUCE's parser recurses once per
// level and loops forever on some malformed input, so anything else is refused before it runs.
bool isShallowXml (const char* text, size_t length, int maxDepth);
