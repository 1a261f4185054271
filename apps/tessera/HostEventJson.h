// A host callback as the commands print it: one JSON object on a line of its own.
#pragma once

#include <nlohmann/json.hpp>

#include "host/desktop/HostEvent.h"

nlohmann::json hostEventJson(const HostEvent& event);
void printHostEvent(const HostEvent& event);
// Texts from files are printed as they are: bytes that are not UTF-8 do not end the run.
void printJsonLine(const nlohmann::json& line);
