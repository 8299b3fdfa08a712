/*
 * Passes the file to Device::OpenFile, and returns false when a target is named.
 */
#include "platform/share/ShareSheet.h"

#include "engine/device/Device.h"

namespace kestrapine::platform {

bool ShareSheet::Share(const Request& request) {
  return request.target.empty() && Device::OpenFile(request.file);
}

}  // namespace kestrapine::platform
