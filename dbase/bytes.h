// Inside the kit: the numbers in file headers, all unsigned and with the low byte first.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace dbase {

struct StoredNumber {
    std::size_t offset;
    std::size_t size;

    constexpr std::size_t end() const { return offset + size; }

    std::int64_t in(std::string_view bytes) const {
        std::int64_t value = 0;
        for (std::size_t index = end(); index-- > offset;) {
            value = value << CHAR_BIT | static_cast<unsigned char>(bytes[index]);
        }
        return value;
    }

    void put(std::string& bytes, std::int64_t value) const {
        for (std::size_t index = offset; index < end(); ++index, value >>= CHAR_BIT) {
            bytes[index] = static_cast<char>(value);
        }
    }
};

}  // namespace dbase
