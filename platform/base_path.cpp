#include "platform/base_path.h"

namespace zorbly {

std::string BasePath;

}  // namespace zorbly
