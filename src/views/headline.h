#pragma once
#include "store/documentrecord.h"
#include "views/viewcontext.h"

namespace views {

// The title band above every text view: as wide as the window less the
// sidebar, holding the document's 30-character title and one blank.
void ShowHeadline(const ViewContext& context, const store::DocumentRecord& document);
// Hides the title band and the sidebar, for a view that failed or needs the
// whole width.
void HideHeadline(const ViewContext& context);

// Height of the title label, twips.
int HeadlineHeight(const ViewContext& context);

}  // namespace views
