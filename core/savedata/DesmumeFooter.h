// DeSmuME's .dsv footer: 122 bytes behind the backup memory's bytes. A line of text for
// people, then six little-endian 32-bit fields (the bytes written, the padded size, the
// memory type, the address width, the memory size, version 0) and the cookie
// "|-DESMUME SAVE-|". DeSmuME takes a file only when the cookie ends it, the version is 0 and
// the padded size is the file's size less the footer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace desmume {

constexpr size_t kFooterLength = 122;

struct CFooterFields {
  uint32_t size = 0;     // bytes of backup memory written
  uint32_t padSize = 0;  // the memory's bytes in the file
  uint32_t type = 0;     // DeSmuME's save type, 1 to 13
  uint32_t addressSize = 0;
  uint32_t memorySize = 0;
  uint32_t version = 0;
};

// Whether the file ends with the cookie (whatever its fields say).
bool HasCookie(const unsigned char* file, size_t size);
CFooterFields ReadFields(const unsigned char* file, size_t size);
// Whether DeSmuME's import would take the file's footer.
bool IsConsistent(const unsigned char* file, size_t size);

// The footer DeSmuME writes for memory of the given length, a size of its table (512 bytes to
// 8 MiB); its fields are those DeSmuME derives from the length.
std::vector<unsigned char> FooterFor(uint32_t memoryLength);

// The smallest size of DeSmuME's table that holds length bytes (length itself past the table).
uint32_t PaddedSize(uint32_t length);

}  // namespace desmume
