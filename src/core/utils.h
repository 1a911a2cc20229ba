// Scrambling for the save files, and nonces for signing in.
#pragma once

#include <string>
#include <string_view>

namespace core::Utils {

// Combines each UTF-16 unit of the text with the key, used over and over; doing it twice gives the text back.
// Takes and answers UTF-8. Throws unless the key is ASCII and not empty: any other key could break the encoding.
std::string XOROperator(std::string_view input, std::string_view key);

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
// Unguessable. Throws when the length is not positive.
std::string GenerateRandomString(int length);

}  // namespace core::Utils
