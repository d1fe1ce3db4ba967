#pragma once
// Names of the document types, domains and sub-domains, with the overview
// document of each domain and sub-domain. Names are cp1252, 30 bytes, blank-padded.
#include <array>
#include <cstdint>
#include <string>

namespace store {

struct Category {
  std::string Name;
  std::int32_t Ident = 0;  // overview document; 0 = none
};

inline constexpr int kTypeCount = 14;
inline constexpr int kDomainCount = 10;
inline constexpr int kSubDomainCount = 12;

struct CategoryTables {
  std::array<std::string, kTypeCount> TypeNames;
  std::array<Category, kDomainCount> Domains;
  // [sub-domain][domain]; entries the tables do not list have an empty name.
  std::array<std::array<Category, kDomainCount>, kSubDomainCount> SubDomains;

  // Blank name for codes outside the tables, so that a corrupted record cannot
  // index past them.
  const std::string& TypeName(int docType) const;
  const Category& Domain(int domain) const;
  const Category& SubDomain(int domain, int subDomain) const;
};

void FillCategoryTables(CategoryTables& tables);

}  // namespace store
