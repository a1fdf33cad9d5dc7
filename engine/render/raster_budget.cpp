/*
 * Adds up the milliseconds charged during a frame and compares them with the limit. BeginFrame
 * clears that sum but leaves the limit and the deferred count alone.
 */
#include "engine/render/raster_budget.hpp"

#include <algorithm>

namespace engine {
namespace {
struct BudgetState {
    double limit = 0;
    double spent = 0;
    unsigned long deferred = 0;
};
BudgetState& State() {
    static BudgetState state;
    return state;
}
}  // namespace

void RasterBudget::SetLimit(double milliseconds) {
    State().limit = std::max(0.0, milliseconds);
}
double RasterBudget::Limit() {
    return State().limit;
}
void RasterBudget::BeginFrame() {
    State().spent = 0;
}
bool RasterBudget::Spent() {
    // With a limit of 12, charges of 5 and 8 make 13 and the budget is spent.
    return State().limit > 0 && State().spent >= State().limit;
}
void RasterBudget::Charge(double milliseconds) {
    State().spent += std::max(0.0, milliseconds);
}
unsigned long RasterBudget::Deferred() {
    return State().deferred;
}
void RasterBudget::Defer() {
    ++State().deferred;
}

}  // namespace engine
