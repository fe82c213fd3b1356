// Reading the amounts a player reads on the screen: "1만 5000개", "2억4000만원", "천만원", "2천100킬".
#pragma once

#include <optional>
#include <string_view>

namespace bot {

// The amount a text writes, with the number words 천, 만, 억 and 조 and any unit or words around it;
// nothing when the text holds no amount at all. "매진" (sold out) holds none.
std::optional<double> ParseAmount(std::string_view text);

}  // namespace bot
