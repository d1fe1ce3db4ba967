#pragma once
// The sample's 3D model documents (type 12). Their source body names the hot
// spots, one a line: "part | link | sound", where the part is one that the
// model's renderer knows, the link a document (0 for none) and the sound an
// effect sound. The builder renders the model as a 36-frame video and
// replaces the body with the fixed-width one the viewer reads.
#include <filesystem>
#include <set>
#include <vector>

#include "datatool/sourcedocument.h"

namespace datatool {

// Renders every model into MODELFOLDER/NAME.3dm and compiles its body.
// Throws SourceError for an unknown model or part, a link to a missing
// document, a sound that is not generated or more than ten spots.
void CompileModels(std::vector<SourceDocument>& documents, const std::set<std::int32_t>& idents,
                   const std::filesystem::path& modelFolder);

// Throws SourceError naming `source` when its compiled body is not one the
// viewer can read in full: too short, a link to a missing document, corners
// outside the model window.
void CheckModelBody(const SourceDocument& source, const std::set<std::int32_t>& idents);

}  // namespace datatool
