/*
 * Fills CategoryTables from constant UTF-8 tables: each name is converted to cp1252 and fitted to
 * kTitleWidth, and each domain and sub-domain keeps its ident, with 0 where none is given.
 * Sub-domains are stored as SubDomains[subDomain][domain]. Slot 0 of each domain holds "aucun"
 * with that domain's overview ident, and the listed entries follow from slot 1. The lookup methods
 * answer a blank category or name for numbers outside their range instead of indexing past the
 * arrays.
 */
#include "store/categorytables.h"

#include <initializer_list>
#include <utility>

#include "common/cp1252.h"
#include "store/documentrecord.h"

namespace store {
namespace {

using Entry = std::pair<const char*, std::int32_t>;

constexpr const char* kTypeNames[kTypeCount] = {
    "aucun", "Articles", "Images", "Sons", "Vidéos", "Chronologie", "Diagrammes",
    "Itinéraires thématiques", "Cartes interactives", "Diaporamas", "Activités",
    "Articles de fond", "Maquettes 3D", "Articles récapitulatifs"};

constexpr Entry kDomains[kDomainCount] = {
    {"aucun", 0},          {"Histoire", 63863},   {"Arts et culture", 63864},
    {"Sciences", 63865},   {"Géographie", 63866}, {"Politique et société", 0},
    {"Technique", 63868},  {"Transports", 63869}, {"Informatique", 63870},
    {"Divers", 63871}};

// Ident of entry 0 ("aucun") of each domain: the domain overview, except for "Divers".
constexpr std::int32_t kSubDomainZero[kDomainCount] = {0,     63863, 63864, 63865, 63866,
                                                       0,     63868, 63869, 63870, 0};

// Entries 1, 2, ... of each domain.
const std::initializer_list<Entry> kSubDomains[kDomainCount] = {
    {},
    {{"Préhistoire", 63798}, {"Antiquité", 63799}, {"Moyen Age", 63800}, {"XVIe siècle", 63801},
     {"XVIIe siècle", 63802}, {"XVIIIe siècle", 63803}, {"XIXe siècle", 63804},
     {"XXe siècle", 63805}},
    {{"Littérature", 63806}, {"Peinture et sculpture", 63807}, {"Architecture", 63808},
     {"Musique", 63809}, {"Danse", 63810}, {"Théâtre", 63811}, {"Cinéma et télévision", 63812}},
    {{"Biologie", 63813}, {"Botanique", 63814}, {"Zoologie", 63815}, {"Biologie humaine", 63816},
     {"Ecologie", 63817}, {"Chimie", 63818}, {"Physique", 63819}, {"Mathématiques", 63820},
     {"Astronomie", 63821}, {"Géologie", 63822}, {"Médecine", 63823}},
    {{"Continents", 63824}, {"Pays", 63825}, {"Régions et paysages", 63826}, {"Villes", 63827},
     {"Mers, lacs et fleuves", 63828}, {"Montagnes", 63829}, {"Ethnologie", 65629}},
    {{"Politique", 63831}, {"Défense", 63832}, {"Droit", 63833}, {"Economie", 63834},
     {"Religions", 63835}, {"Psychologie", 63836}, {"Philosophie", 63837},
     {"Education et formation", 63838}, {"Nutrition et gastronomie", 0},
     {"Sports et loisirs", 63840}},
    {{"Energie", 63841}, {"Espace", 63842}, {"Photographie", 63843},
     {"Electronique grand public", 0}},
    {{"Deux-roues", 63845}, {"Automobile", 63846}, {"Chemin de fer", 63847}, {"Aviation", 63848},
     {"Navigation", 63849}},
    {{"Ordinateurs", 63850}, {"Systèmes d'exploitation", 63851}, {"Matériel", 63852},
     {"Logiciels d'application", 63853}, {"Logiciels de jeux", 63854}, {"Communication", 63855}},
    {{"Articles récapitulatifs", 0}, {"Lettres", 0}, {"Verbes", 0}, {"Substantifs", 0},
     {"Adjectifs", 0}, {"Mots étrangers", 0}, {"Abréviations", 0}}};

std::string Name(const char* utf8) {
  // A name that cannot be converted to cp1252 becomes the empty text before it is fitted to the
  // width.
  return FixedWidth(common::Utf8ToCp1252(utf8).value_or(""), kTitleWidth);
}

// Answered for numbers outside the range: a blank name of the full title width and ident 0.
const Category kNone{std::string(kTitleWidth, ' '), 0};
const std::string kNoName(kTitleWidth, ' ');

}  // namespace

void FillCategoryTables(CategoryTables& tables) {
  for (int t = 0; t < kTypeCount; ++t) tables.TypeNames[t] = Name(kTypeNames[t]);
  for (int d = 0; d < kDomainCount; ++d) {
    tables.Domains[d] = {Name(kDomains[d].first), kDomains[d].second};
    // Every slot of the domain's column is cleared first, so slots beyond its listed entries read
    // as an empty name, not a blank one, with ident 0.
    for (int s = 0; s < kSubDomainCount; ++s) tables.SubDomains[s][d] = {"", 0};
    tables.SubDomains[0][d] = {Name("aucun"), kSubDomainZero[d]};
    int s = 1;
    // The listed entries fill slots 1 onward in order; the longest list, of 11 entries, needs
    // kSubDomainCount to be at least 12.
    for (const Entry& entry : kSubDomains[d]) tables.SubDomains[s++][d] = {Name(entry.first), entry.second};
  }
}

const std::string& CategoryTables::TypeName(int docType) const {
  return docType >= 0 && docType < kTypeCount ? TypeNames[docType] : kNoName;
}

const Category& CategoryTables::Domain(int domain) const {
  return domain >= 0 && domain < kDomainCount ? Domains[domain] : kNone;
}

// A valid pair can still yield an empty entry when subDomain lies beyond that domain's list.
const Category& CategoryTables::SubDomain(int domain, int subDomain) const {
  if (domain < 0 || domain >= kDomainCount || subDomain < 0 || subDomain >= kSubDomainCount)
    return kNone;
  return SubDomains[subDomain][domain];
}

}  // namespace store
