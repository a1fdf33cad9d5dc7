/*
 * Gives the poster interface's virtual destructor its single out-of-line definition.
 */
#include "game/services/http_poster.hpp"

namespace game {

HttpPoster::~HttpPoster() = default;

}  // namespace game
