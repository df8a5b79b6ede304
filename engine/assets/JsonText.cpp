#include "engine/assets/JsonText.h"

namespace Stage {
namespace {

struct TooDeep {};

}  // namespace

std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string& error) {
    using Json = nlohmann::ordered_json;
    // The parser reports each value's depth as it starts; refusing there stops before the tree grows.
    const Json::parser_callback_t limit = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text, limit);
    } catch (const TooDeep&) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const Json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace Stage
