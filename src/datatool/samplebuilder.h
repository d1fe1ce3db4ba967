#pragma once
// Compiles the sample sources into the installation folder and the disc images.
#include <filesystem>
#include <vector>

#include "datatool/sourcedocument.h"
#include "store/timelinefile.h"
#include "store/treefile.h"

namespace datatool {

// Idents that the viewer opens directly; the sources must define them all.
const std::vector<std::int32_t>& FixedIdents();

// Checks links, idents and the fixed documents, links the alphabetical chain,
// reads the trees of SRC/trees and writes OUT/data, OUT/cd1 and OUT/cd2.
// Throws SourceError or StoreError.
void BuildEncyclopedia(const std::filesystem::path& sources, const std::filesystem::path& out);

// Writes OUT/data (documents in ident order, keyword index, trees with their
// keyword runs, the timeline's records) and the discs. `documents` is sorted
// by ident on the way.
void WriteEncyclopedia(std::vector<SourceDocument>& documents, std::vector<store::TreeRecord> themes,
                       const std::vector<store::TreeRecord>& media,
                       const std::vector<store::TimelineEvent>& timeline, const std::filesystem::path& out);

// Sets PrevIdent/NextIdent of every document by title order (ties by ident).
void LinkAlphabeticalChain(std::vector<store::StoredDocument*>& documents);

// Writes the quiz of SRC/quiz: the board into OUT/data and its pictures into
// the first disc, and the questions when the sources hold any; without
// question files the viewer has no questions and its quiz cannot start.
void WriteQuiz(const std::filesystem::path& sources, const std::filesystem::path& out);

// Writes the two disc folders with their markers and empty media folders.
void WriteDiscImages(const std::filesystem::path& out);

}  // namespace datatool
