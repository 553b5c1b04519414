// CRC-32 of ITU-T V.42 (the checksum of gzip and PNG), computed by the program itself.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t Crc32(const unsigned char* bytes, size_t length);
