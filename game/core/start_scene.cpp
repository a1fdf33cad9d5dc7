// placeholder
namespace game {}
