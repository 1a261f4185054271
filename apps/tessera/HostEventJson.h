// A host callback as the commands print it: one JSON object on a line of its own.
#pragma once

#include <nlohmann/json.hpp>

#include "host/desktop/HostEvent.h"

nlohmann::json hostEventJson(const HostEvent& event);
void printHostEvent(const HostEvent& event);
