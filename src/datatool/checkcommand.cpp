/*
 * Checks a data folder and prints its findings. RunCheckCommand opens the document store; a
 * failure to open it is a fault, but the other checks still run. It then checks the calendar file,
 * its size first and then every slot of each field, and the unit file. Faults go to `err` and are
 * counted, warnings go to `out`, and the exit code is 0 only when no fault was found.
 */
#include "datatool/checkcommand.h"

#include <cmath>
#include <functional>
#include <optional>

#include "common/cp1252.h"
#include "companion/tdhfile.h"
#include "datatool/tdhsource.h"
#include "store/documentstore.h"
#include "store/storeerror.h"
#include "tools/unitfile.h"

namespace datatool {
namespace {

// Indexed by field number, from 0 to companion::kTdhFields − 1.
const char* const kFieldNames[companion::kTdhFields] = {"Images", "Technique", "Arts et culture", "Histoire"};

struct Report {
  std::ostream& out;
  std::ostream& err;
  int faults = 0;

  void Fault(const std::string& what) {
    err << "erreur : " << what << '\n';
    ++faults;
  }
  void Warn(const std::string& what) { out << "avertissement : " << what << '\n'; }
};

// True when `ident` opens a document of the installation.
using DocumentExists = std::function<bool(std::int32_t)>;

void CheckTdhRecord(const companion::TdhEntry& entry, int field, int month, int day, const DocumentExists& exists,
                    Report& report) {
  const std::string where = std::string(companion::kTdhFile) + ", " + kFieldNames[field] + ", " +
                            std::to_string(day) + "/" + std::to_string(month) + " : ";
  // Years outside 1 to 1999 are faults.
  if (entry.Year < 1 || entry.Year > 1999) report.Fault(where + "année " + std::to_string(entry.Year));
  // A document number of 0 means the entry links to no document; any other number must open one.
  if (entry.Document != 0 && !exists(entry.Document))
    report.Fault(where + "le document " + std::to_string(entry.Document) + " est absent");
}

void CheckTdhField(companion::TdhFile& file, int field, const DocumentExists& exists, Report& report) {
  int missing = 0;
  // Every month is read for 31 days. A slot whose date IsCalendarDay rejects must be blank, and a
  // slot that Read cannot return counts as blank.
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day) {
      const auto entry = file.Read(field, month, day);
      const bool blank = !entry || companion::TrimmedText(entry->Text).empty();
      if (!IsCalendarDay(month, day)) {
        if (!blank) report.Fault(std::string(companion::kTdhFile) + " : événement à une date impossible (" +
                                 std::to_string(day) + "/" + std::to_string(month) + ")");
        continue;
      }
      if (blank)
        ++missing;
      else
        CheckTdhRecord(*entry, field, month, day, exists, report);
    }
  // Empty days give one warning per field, not a fault.
  if (missing > 0)
    report.Warn(std::string(companion::kTdhFile) + ", " + kFieldNames[field] + " : " + std::to_string(missing) +
                " jour(s) sans événement");
}

void CheckTdhFile(const std::string& dataFolder, const DocumentExists& exists, Report& report) {
  try {
    companion::TdhFile file(dataFolder + companion::kTdhFile);
    const std::int64_t expected = std::int64_t{companion::kTdhRecordCount} * companion::kTdhRecordSize;
    // A file of the wrong size is reported, and none of its records are read.
    if (file.Size() != expected) {
      report.Fault(std::string(companion::kTdhFile) + " : " + std::to_string(file.Size()) + " octets au lieu de " +
                   std::to_string(expected));
      return;
    }
    for (int field = 0; field < companion::kTdhFields; ++field) CheckTdhField(file, field, exists, report);
  } catch (const companion::TdhFileError& e) {
    report.Fault(e.what());
  }
}

void CheckUnitFile(const std::string& dataFolder, Report& report) {
  const std::string name = tools::kUnitFile;
  try {
    tools::UnitFile file(dataFolder + name);
    const auto categories = file.Categories();
    if (categories.empty()) report.Fault(name + " : aucune catégorie");
    for (const auto& category : categories) {
      const std::string where = name + ", " + common::Cp1252ToUtf8(category.Name) + " : ";
      const auto units = file.Units(category.FirstUnit);
      if (units.empty()) report.Fault(where + "aucune unité");
      for (const auto& unit : units)
        if (!std::isfinite(unit.Factor) || unit.Factor <= 0)
          report.Fault(where + "facteur invalide pour " + common::Cp1252ToUtf8(unit.Name));
    }
  } catch (const tools::UnitFileError& e) {
    report.Fault(e.what());
  }
}

}  // namespace

int RunCheckCommand(const std::string& dataFolder, std::ostream& out, std::ostream& err) {
  Report report{out, err};
  // Left empty when the store fails to open. `exists` then answers false, so every linked document
  // in the calendar is reported absent as well.
  std::optional<store::DocumentStore> documents;
  try {
    documents.emplace(dataFolder);
  } catch (const store::StoreError& e) {
    report.Fault(e.what());
  }
  const DocumentExists exists = [&](std::int32_t ident) {
    try {
      // A position of 0 means the document is absent, and a store error during the lookup also
      // counts as absent instead of stopping the check.
      return documents && documents->LookupPosition(ident) != 0;
    } catch (const store::StoreError&) {
      return false;
    }
  };
  CheckTdhFile(dataFolder, exists, report);
  CheckUnitFile(dataFolder, report);
  if (report.faults == 0) out << "aucune erreur\n";
  return report.faults == 0 ? 0 : 1;
}

}  // namespace datatool
