/*
 * Names the message numbers of the string table, so callers pass constants to LoadResString rather
 * than literal numbers. Most constants name one whole text. Some are bases for a computed number,
 * and several pairs are the two halves of a message built around a value. Of the message numbers
 * here, only the bases 500 and 510 have no text of their own.
 */
#pragma once
// Texts shown to the user, loaded by number (UTF-8). Numbers from 9000 on are
// this edition's own messages for faults the original texts do not cover.
#include <string_view>

namespace common {

inline constexpr int kStrTitle = 200;
inline constexpr int kStrDataAccess = 202;
inline constexpr int kStrFirstArticle = 203;
inline constexpr int kStrLastArticle = 204;
inline constexpr int kStrAskFullText = 205;
inline constexpr int kStrCannotGoBack = 208;
inline constexpr int kStrFtrHintEmpty = 209;
inline constexpr int kStrNoEntryForWord = 210;
inline constexpr int kStrTooFrequentBefore = 211;
inline constexpr int kStrTooFrequentAfter = 212;
inline constexpr int kStrNoSearchText = 213;
inline constexpr int kStrCriterionTooShort = 214;
inline constexpr int kStrNothingFound = 215;
inline constexpr int kStrFtrHintReady = 216;
inline constexpr int kStrSourceNote = 217;
inline constexpr int kStrMediaMissing = 220;
inline constexpr int kStrCannotCopy = 222;
inline constexpr int kStrCannotPrint = 223;
inline constexpr int kStrCopying = 224;
inline constexpr int kStrPrinting = 225;
inline constexpr int kStrInetFolderHint = 227;
// Listed out of numeric order; only the table's order matters for the lookup.
inline constexpr int kStrUnitInstructions = 231;
inline constexpr int kStrDriveUnreadable = 228;
inline constexpr int kStrNoArticleFiles = 229;
inline constexpr int kStrArticleFilesFound = 230;
inline constexpr int kStrInetWelcome = 232;
inline constexpr int kStrUrlCopied = 239;
inline constexpr int kStrNoInternetFullText = 240;
inline constexpr int kStrFilesNotOpened = 250;
inline constexpr int kStrZenvoConfirm = 246;
inline constexpr int kStrZenvoFailed = 247;
inline constexpr int kStrTooManyHits = 252;
// Text 253 ends with an opening quote and 254 starts with the closing one, so the path goes
// between them unchanged.
inline constexpr int kStrFavWriteFailed = 253;     // 253, the path, 254
inline constexpr int kStrFavWriteFailedEnd = 254;
inline constexpr int kStrWordSought = 255;
inline constexpr int kStrFavLockedFile = 256;      // 256, file, 257, folder, 258
inline constexpr int kStrFavLockedFolder = 257;
inline constexpr int kStrFavLockedEnd = 258;
inline constexpr int kStrFavDeleteFailed = 259;    // 259, the path, 260
inline constexpr int kStrFavDeleteFailedEnd = 260;
inline constexpr int kStrFavFolderPrompt = 261;
inline constexpr int kStrFavFolderTitle = 262;
inline constexpr int kStrFavFolderFailed = 263;    // 263, the path, 264
inline constexpr int kStrFavFolderFailedEnd = 264;
inline constexpr int kStrFavBadName = 265;
inline constexpr int kStrFavExists = 266;          // 266, the name, 267
inline constexpr int kStrFavExistsEnd = 267;
inline constexpr int kStrFavNoSelection = 268;
inline constexpr int kStrFavRenameFailed = 269;
inline constexpr int kStrFavAskDelete = 270;
inline constexpr int kStrFavMoveFailed = 271;
inline constexpr int kStrFavNoQuiz = 272;
// 273 and 293 hold the same text.
inline constexpr int kStrExposeRoot = 273;
inline constexpr int kStrFavNotStored = 274;
inline constexpr int kStrExposeIntroduction = 275;
inline constexpr int kStrExposeTitle = 276;
// 277 plus 0..9 reaches 286, the last sidebar text.
inline constexpr int kStrSidebarDomain = 277;      // 277..286: the sidebar's lines
inline constexpr int kStrNewFavouriteSuffix = 287;
inline constexpr int kStrFtrHintResults = 288;
// The caption is 289, then the step, then 290, whose text begins with a blank.
inline constexpr int kStrAssiCaption = 289;        // 289, the step, 290
inline constexpr int kStrAssiCaptionEnd = 290;
inline constexpr int kStrAssiAskRestart = 291;
inline constexpr int kStrHistoryTab = 292;         // 292..294: status of tabs 4..6
inline constexpr int kStrShowItem = 295;
inline constexpr int kStrStartWelcome = 296;       // 296..299: the start pages
inline constexpr int kStrStartDiscover = 297;
inline constexpr int kStrStartLastPage = 298;
inline constexpr int kStrStartItineraries = 299;
// Only base+1..base+8 have texts: category 3 gives 503, and 500 alone loads the empty text.
inline constexpr int kStrQuizCategory = 500;      // 500 + category 1..8
// Level 2 gives 512; 510 itself has no text.
inline constexpr int kStrQuizLevel = 510;         // 510 + level 1..3
inline constexpr int kStrQuizAskRestart = 519;
inline constexpr int kStrQuizTitlePage = 520;     // 520..523: the quiz's hyperpage screens
inline constexpr int kStrQuizQuestionPage = 521;
inline constexpr int kStrQuizPlayerPage = 522;
inline constexpr int kStrQuizWinnerPage = 523;
inline constexpr int kStrCd1Name = 720;
inline constexpr int kStrCd2Name = 721;
inline constexpr int kStrInetStart = 730;
// 731..739: how an Internet update ended (update::Outcome); 737, the count, 738.
inline constexpr int kStrInetFetchedAfter = 738;
inline constexpr int kStrCopyrightRefused = 740;
// Tip i for i in 0..kTipCount-1 is 800 + i, so the last is 819.
inline constexpr int kStrFirstTip = 800;          // 800..819: the tips of the day
// A count above 20 would reach numbers with no entry and load empty tips.
inline constexpr int kTipCount = 20;
// 9001 and up follow 819 in the table, which keeps it ascending.
inline constexpr int kStrDocumentUnreadable = 9001;
inline constexpr int kStrTooManyCriteria = 9002;
inline constexpr int kStrIndexUnreadable = 9003;
inline constexpr int kStrFavNotesCut = 9040;
inline constexpr int kStrTourMissing = 9050;
inline constexpr int kStrTourMarksNotSaved = 9051;
inline constexpr int kStrQuizCannotStart = 9070;

// An unknown number gives the empty text.
std::string_view LoadResString(int number);

}  // namespace common
