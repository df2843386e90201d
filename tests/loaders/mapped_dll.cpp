#include "loaders/mapped_dll.h"

#include <sys/mman.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "harness/library.h"

namespace harness {
namespace {

template <class T = uint32_t>
T read(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void relocate(char* image, const char* block, const char* end, uint32_t shift) {
  for (; block < end; block += read(block + 4)) {
    for (const char* at = block + 8; at < block + read(block + 4); at += 2) {
      const auto entry = read<uint16_t>(at);
      if (entry >> 12 != 3) continue;  // padding
      char* place = image + read(block) + (entry & 0xFFF);
      const uint32_t address = read(place) + shift;
      std::memcpy(place, &address, 4);
    }
  }
}

std::string& chosenPath() {
#ifdef MTHVM_DLL
  static std::string path = MTHVM_DLL;
#else
  static std::string path;
#endif
  return path;
}

}  // namespace

// The offsets are those of the PE32 format.
MappedDll mapDll(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + path);
  const std::string file{std::istreambuf_iterator<char>(stream), {}};

  const char* header = file.data() + read(file.data() + 0x3C);
  const char* optional = header + 24;
  const char* sections = optional + read<uint16_t>(header + 20);
  const char* sectionsEnd = sections + 40 * read<uint16_t>(header + 6);

  void* memory =
      mmap(nullptr, read(optional + 56), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("cannot map the DLL");
  char* image = static_cast<char*>(memory);
  for (const char* s = sections; s < sectionsEnd; s += 40) {
    std::memcpy(image + read(s + 12), file.data() + read(s + 20), read(s + 16));
  }

  const char* relocations = image + read(optional + 136);
  relocate(image, relocations, relocations + read(optional + 140), uintptr_t(image) - read(optional + 28));

  // Nothing is left writable: the library has no state.
  for (const char* s = sections; s < sectionsEnd; s += 40) {
    const bool code = read(s + 36) & 0x20000000;
    mprotect(image + read(s + 12), read(s + 8), code ? PROT_READ | PROT_EXEC : PROT_READ);
  }

  MappedDll dll = {path, image, read(optional + 28)};
  const char* directory = image + read(optional + 96);
  dll.exports.resize(read(directory + 20));
  for (uint32_t i = 0; i < read(directory + 24); ++i) {
    const auto ordinal = read<uint16_t>(image + read(directory + 36) + 2 * i);
    dll.exports.at(ordinal) = {image + read(image + read(directory + 32) + 4 * i),
                               image + read(image + read(directory + 28) + 4 * ordinal)};
  }

  dll.entryPoint = reinterpret_cast<decltype(dll.entryPoint)>(image + read(optional + 16));
  if (dll.entryPoint(image, 1, nullptr) != 1) throw std::runtime_error("the DLL refused to attach");
  return dll;
}

void* MappedDll::find(std::string_view wanted) const {
  for (const auto& [name, address] : exports) {
    if (name == wanted) return address;
  }
  return nullptr;
}

void chooseDll(const std::string& path) { chosenPath() = path; }

const MappedDll& mappedDll() {
  static const MappedDll dll = mapDll(chosenPath());
  return dll;
}

std::vector<Function> functionsOf(const MappedDll& dll) {
  std::vector<Function> list = functions();
  for (Function& f : list) f.address = dll.find("mths" + f.name);
  return list;
}

const char* const libraryKind = "the DLL";

void* findExport(std::string_view wanted) {
  if (void* address = mappedDll().find(wanted)) return address;
  throw std::runtime_error("the DLL does not export " + std::string(wanted));
}

}  // namespace harness
