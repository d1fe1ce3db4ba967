#pragma once
#include <cstdint>
#include <ostream>
#include <string>

namespace datatool {

// print DATA --ident N OUT.pdf: the article printed as the viewer prints it,
// on A4 paper, into a PDF file that appears only once complete. Inline
// pictures live on the disc, which the tool does not look for: they print as
// nothing. Markup faults go to `err`. Exit 0; 1 when the document is no
// article, with the message the viewer would show.
int RunPrintCommand(const std::string& dataFolder, std::int32_t ident, const std::string& pdfPath,
                    std::ostream& err);

}  // namespace datatool
