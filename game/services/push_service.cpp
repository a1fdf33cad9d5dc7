/*
 * Gives the push interface's virtual destructor its single out-of-line definition.
 */
#include "game/services/push_service.hpp"

namespace game {

PushService::~PushService() = default;

}  // namespace game
