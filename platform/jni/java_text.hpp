#pragma once
// Game text is UTF-8; Java strings are UTF-16. JNI's own ...StringUTF functions speak "modified
// UTF-8", which writes a character outside the basic plane (an emoji) as two three-byte halves
// and NUL as two bytes, so game text handed to them as it stands would arrive garbled or cut
// short. Text therefore crosses as UTF-16, converted here. Chinese text, emoji and NUL all
// survive the round trip; a malformed byte sequence or a lone surrogate becomes U+FFFD.
#include <string>
#include <string_view>

namespace jc::jni {

// UTF-8 to UTF-16.
std::u16string utf16FromUtf8(std::string_view text);
// UTF-16 to UTF-8.
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace jc::jni
