#pragma once
// The link tags of a summary document, read for its list: heads compared in
// any case, text between tags ignored.
#include <cstdint>
#include <string>
#include <vector>

namespace hypertext {

struct ContainerItem {
  int kind = 0;  // link kind of the tag's head; a head that names none keeps the kind before it
  std::int32_t number = 0;
  std::string label;  // cp1252
};

// Tags without "@" name no document and give no item.
std::vector<ContainerItem> ReadContainerTags(const std::string& body);

}  // namespace hypertext
