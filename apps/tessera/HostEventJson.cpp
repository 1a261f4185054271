/*
 * Turns host events into JSON objects and prints them one to a line, leaving out the code or the
 * text when an event has none.
 */
#include "apps/tessera/HostEventJson.h"

#include <iostream>

nlohmann::json hostEventJson(const HostEvent& event) {
    nlohmann::json line = {{"event", event.name}};
    if (event.code) {
        line["code"] = *event.code;
    }
    if (event.text) {
        line["text"] = *event.text;
    }
    return line;
}

void printHostEvent(const HostEvent& event) {
    printJsonLine(hostEventJson(event));
}

void printJsonLine(const nlohmann::json& line) {
    // endl flushes, so a program reading the output gets each line at once.
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}
