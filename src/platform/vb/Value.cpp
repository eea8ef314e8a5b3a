#include "platform/vb/Value.h"

#include "platform/vb/Integer.h"
#include "platform/vb/RuntimeError.h"

namespace vb {

double Value::toDouble() const {
    // kind() is the variant's index, so Kind must list its names in the order of the variant's
    // alternatives.
    switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Integer: return std::get<std::int16_t>(data_);
    case Kind::Long: return std::get<std::int32_t>(data_);
    case Kind::Single: return std::get<float>(data_);
    case Kind::Double: return std::get<double>(data_);
    case Kind::Boolean: return std::get<bool>(data_) ? -1.0 : 0.0;
    default: throw RuntimeError(err::TypeMismatch);
    }
}

std::int16_t Value::toInteger() const { return cint(toDouble()); }

// No rounding comes first, so 0.5 is true.
bool Value::toBoolean() const { return toDouble() != 0.0; }

const std::string& Value::toString() const {
    if (auto p = std::get_if<std::string>(&data_)) return *p;
    throw RuntimeError(err::TypeMismatch);
}

const Value::Array& Value::array() const {
    if (auto p = std::get_if<Array>(&data_)) return *p;
    throw RuntimeError(err::TypeMismatch);
}

Value::Array& Value::array() {
    if (auto p = std::get_if<Array>(&data_)) return *p;
    throw RuntimeError(err::TypeMismatch);
}

}  // namespace vb
