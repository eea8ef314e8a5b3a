#pragma once

// Object: what every retained-mode object shares.
//   name, setName   the name the root's namedObject() finds it by
//   appData         a 32-bit value the owner may keep on the object

#include <cstdint>
#include <string>

namespace rm {

class Object {
public:
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    std::uint32_t appData() const { return appData_; }
    void setAppData(std::uint32_t value) { appData_ = value; }

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

private:
    std::string name_;
    std::uint32_t appData_ = 0;
};

}  // namespace rm
