#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/strings.h"

namespace zenth {

void ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  throw std::logic_error("followed an empty Ref<" + name + ">");
}

}  // namespace zenth
