// Plain text from HTML.
#pragma once

#include "platform/types.h"

// Drops the tags and decodes the entities, into a new text from malloc. Null when memory ran out.
WCHAR* HtmlToText(const WCHAR* html);

// Knows the four markup characters and the upper half of Latin-1, as "&name;" and as "&#decimal;".
// 0 for anything else.
WCHAR DecodeHtmlEntity(const WCHAR* entity);
