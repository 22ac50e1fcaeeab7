#pragma once
// The running scene as JSON, for the script's `dump`.

#include <string>

#include "device/device.h"

namespace device {

std::string dump(Device& device);

}  // namespace device
