#pragma once
// The plain text of an article: what the clipboard and a favourite's note get.
// Words, every blank and the paragraph breaks stay; tags vanish, but links to
// documents keep their labels.
#include <string>
#include <string_view>

#include "hypertext/messagesink.h"

namespace hypertext {

// Appends the plain text of markup `text` to `plain`, paragraph breaks as CR LF.
// Markup faults are reported to `messages` as the layout reports them; what
// was converted before a fault stays.
void MakePlain(std::string_view text, std::string& plain, MessageSink& messages);

// The plain text of a whole markup text.
std::string PlainText(std::string_view text, MessageSink& messages);

// What copying an article gives: the title without surrounding blanks, a line
// break, then the plain text of its body.
std::string ArticleCopyText(std::string_view title, std::string_view body, MessageSink& messages);

// The same as HTML (code page 1252): the title as the top heading, then the
// body's paragraphs, headings, bold and italic runs and bullet lists. Markup
// faults are not reported again: the plain text reported them.
std::string ArticleCopyHtml(std::string_view title, std::string_view body);

// The text with its CR LF line breaks as LF, as the desktop takes text.
std::string WithLineFeeds(std::string_view text);

}  // namespace hypertext
