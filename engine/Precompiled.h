// The heavy headers nearly every file of the game includes, compiled once per target.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
