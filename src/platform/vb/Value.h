#pragma once

// The tagged value some members take or return: nothing, a number, a
// true/false value, a text, an object or a whole array.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vb {

// Base of everything a tagged value can hold as an object.
class Object {
public:
    virtual ~Object() = default;
};

class Value {
public:
    enum class Kind { Empty, Integer, Long, Single, Double, Boolean, String, Object, Array };
    using Array = std::vector<Value>;

    Value() = default;
    Value(std::int16_t v) : data_(v) {}
    Value(std::int32_t v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(bool v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::shared_ptr<Object> v) : data_(std::move(v)) {}
    Value(Array v) : data_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // The value as a number: empty counts as 0, true as -1; a text, an object
    // or an array raises the type-mismatch error.
    double toDouble() const;
    // The number converted to a 16-bit Integer (halves to even, overflow checked).
    std::int16_t toInteger() const;
    bool toBoolean() const;
    const std::string& toString() const;
    const Array& array() const;
    Array& array();

    template <typename T>
    std::shared_ptr<T> object() const {
        if (auto p = std::get_if<std::shared_ptr<Object>>(&data_)) return std::dynamic_pointer_cast<T>(*p);
        return nullptr;
    }

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, float, double, bool, std::string,
                 std::shared_ptr<Object>, Array>
        data_;
};

}  // namespace vb
