#include "app/application.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImageReader>
#include <QMessageBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>

#include "app/contexthelp.h"
#include "app/favoritesfolder.h"
#include "app/forms/formassi.h"
#include "app/forms/formcd.h"
#include "app/forms/formhelp.h"
#include "app/forms/formmain.h"
#include "app/forms/formquick.h"
#include "app/forms/formsplash.h"
#include "app/forms/keywordlistbox.h"
#include "views/imagelists.h"
#include "app/forms/sidebarwidget.h"
#include "app/forms/toolkitpanel.h"
#include "app/fulltexttool.h"
#include "app/treefill.h"
#include "app/startupchoices.h"
#include "common/cp1252.h"
#include "common/letters.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "app/resstring.h"
#include "common/stringtable.h"
#include "search/keywordlookup.h"
#include "store/treeshape.h"
#include "store/storeerror.h"
#include "views/articlearea.h"
#include "views/articleview.h"
#include "views/containerview.h"
#include "views/imageview.h"
#include "views/mediatextview.h"
#include "views/viewcontext.h"

namespace app {
namespace {

// On the quiz's player screen letters are typed into the players' names.
constexpr int kQuizPlayerScreen = 103;

}  // namespace

Application::Application(platform::SettingsStore& settings, platform::Registry& registry,
                         const platform::CdDrives& drives)
    : store_(settings), registry_(registry), drives_(drives), dispatcher_(Hooks()) {}

DispatchHooks Application::Hooks() {
  DispatchHooks hooks;
  hooks.clearFrames = [this] { ClearFrames(); };
  hooks.addToHistory = [this](const store::DocumentRecord& document) { AddToHistory(document); };
  hooks.setBusy = [](bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  };
  hooks.requireCd = [this](int cd) { return RequireCD(cd); };
  hooks.buildSidebar = [this] {
    formMain_->Sidebar()->Build(folders_.DataFolder, dispatcher_.CurrentDocument, categories_);
    formMain_->repaint();
  };
  return hooks;
}

Application::~Application() = default;

bool Application::RequireCD(int cd) {
  folders_.ProgramFolder = common::WithTrailingSeparator(QCoreApplication::applicationDirPath().toStdString());
  if (LocateCD(drives_, cd, media_)) return true;
  QApplication::restoreOverrideCursor();
  FormCD dialog(cd, [this, cd] { return LocateCD(drives_, cd, media_); }, formMain_.get());
  const bool found = dialog.exec() == QDialog::Accepted;
  if (startingUp_ && splash_) QApplication::setOverrideCursor(Qt::WaitCursor);
  return found;
}

bool Application::Main(const QStringList& arguments) {
  startingUp_ = true;
  if (!RequireCD(1)) return false;
  splash_ = std::make_unique<FormSplash>();
  splash_->show();
  splash_->repaint();
  QApplication::processEvents();

  folders_.DataFolder = common::WithTrailingSeparator(common::GetSetting(store_, "InstallPath"));
  folders_.FavoritesFolder = LocateFavoritesFolder(registry_, folders_.DataFolder);
  splash_->SetProgress(1);

  formMain_ = std::make_unique<FormMain>();
  formMain_->Sidebar()->LoadLogo(folders_.DataFolder);
  formMain_->setWindowTitle(ResString(common::kStrTitle));
  WireMainWindow();
  CreateViews();
  WireSearchTool();
  if (!OpenDataFiles()) return false;
  settings_ = LoadSettings(store_);
  formMain_->SetAutoExpand(settings_.AutoExpand);
  FillHistList();
  SetFontSize(settings_.FontSize);
  splash_->SetProgress(5);
  splash_->SetProgress(6);
  splash_->SetProgress(7);
  formMain_->ToolKit()->Tree()->setCurrentItem(formMain_->ToolKit()->Tree()->topLevelItem(0));
  QTreeWidget* media = formMain_->ToolKit()->MediaTree();
  media->setCurrentItem(media->topLevelItem(0));
  searchTool_.MediaFilterName = media->topLevelItem(0) ? media->topLevelItem(0)->text(0).toStdString() : "";
  store::FillCategoryTables(categories_);
  FitMainWindow();
  splash_->SetProgress(8);
  dispatcher_.CurrentDocument.DocType = store::kNoDocument;
  FillKeywordList();
  splash_->SetProgress(9);
  LoadBackground();
  splash_->SetProgress(10);

  if (!HasNoStartSwitch(arguments.mid(1).join(' ').trimmed().toStdString())) ShowStartPage();
  formMain_->show();
  splash_.reset();
  QApplication::restoreOverrideCursor();
  startingUp_ = false;
  return true;
}

bool Application::OpenDataFiles() {
  try {
    documents_ = store::DocumentStore(folders_.DataFolder);
    keywords_ = store::KeywordFiles(folders_.DataFolder);
    fullText_ = store::FullTextFile(folders_.DataFolder);
    splash_->SetProgress(2);
    FillTrees();
    return true;
  } catch (const store::StoreError&) {
    splash_.reset();
    QApplication::restoreOverrideCursor();
    QMessageBox::information(nullptr, ResString(common::kStrTitle), ResString(common::kStrFilesNotOpened));
    return false;
  }
}

void Application::FillTrees() {
  const QList<QIcon>& icons = views::images::OutlineImages();
  searchTool_.MediaTreeTable = store::ReadTreeFile(folders_.DataFolder, "media99");
  FillTree(*formMain_->ToolKit()->MediaTree(), searchTool_.MediaTreeTable, icons);
  splash_->SetProgress(3);
  searchTool_.ThemeTree = store::ReadTreeFile(folders_.DataFolder, "varelo99");
  FillTree(*formMain_->ToolKit()->Tree(), searchTool_.ThemeTree, icons);
  splash_->SetProgress(4);
}

void Application::FitMainWindow() {
  const QScreen* screen = QApplication::primaryScreen();
  const QRect available = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  screenWidth_ = available.width();
  const WindowGeometry size = MainWindowGeometry(screenWidth_);
  formMain_->resize(size.width, size.height);
  formMain_->move(available.center() - QPoint(size.width / 2, size.height / 2));
  if (size.maximized) formMain_->setWindowState(Qt::WindowMaximized);
}

void Application::LoadBackground() {
  // A missing picture only leaves the window plain.
  QImageReader reader(QString::fromStdString(media_.BitmapFolder + BackgroundFileName(screenWidth_)));
  reader.setDecideFormatFromContent(true);
  formMain_->SetBackground(reader.read());
}

void Application::ShowStartPage() {
  const auto ident = StartPageIdent(settings_.StartUpMode,
                                    static_cast<std::int32_t>(common::ReadNumber(common::GetSetting(store_, "LastIdent"))));
  if (ident && !LoadIntoCurrent(*ident)) return;
  dispatcher_.ShowDocument();
  formMain_->ClearStatus();
}

void Application::WireMainWindow() {
  FormMain* main = formMain_.get();
  connect(main, &FormMain::Unloading, this, &Application::Unload);
  connect(main, &FormMain::Relaid, this, &Application::FollowLayout);
  connect(main->MenuItem("menuViewHome"), &QAction::triggered, this, [this] {
    if (settings_.StartUpMode >= 0 && settings_.StartUpMode <= 2) ShowStartPage();
    else ShowIdent(kWelcomeIdent);
  });
  for (const auto& [item, ident] : {std::pair{"menuViewAtlas", 48318}, std::pair{"menuView3D", 48697},
                                    std::pair{"menuViewTours", 74907}, std::pair{"menuViewActivities", 75065},
                                    std::pair{"menuViewTimelines", 74743}})
    connect(main->MenuItem(item), &QAction::triggered, this, [this, ident = ident] { ShowIdent(ident); });
  for (const char* item : {"menuFontSmall", "menuFontMedium", "menuFontLarge"}) {
    QAction* action = main->MenuItem(item);
    connect(action, &QAction::triggered, this, [this, action] {
      SetFontSize(action->data().toInt());
      dispatcher_.ShowDocument();
    });
  }
  connect(main->ToolKit(), &ToolKitPanel::TabClicked, this, &Application::ShowTab);
  connect(main->Sidebar(), &SidebarWidget::ActionClicked, this, &Application::SidebarAction);
  connect(main->MenuItem("menuEditBack"), &QAction::triggered, this, &Application::GoBack);
  connect(main->MenuItem("menuEditPrev"), &QAction::triggered, this, [this] { Step(false); });
  connect(main->MenuItem("menuEditNext"), &QAction::triggered, this, [this] { Step(true); });
  auto* history = main->ToolKit()->findChild<QTreeWidget*>("HistList");
  connect(history, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    OpenHistoryEntry(static_cast<int>(common::ReadNumber(item->data(0, Qt::UserRole).toString().mid(1).toStdString())));
  });
  connect(main->MenuItem("menuHelpIndex"), &QAction::triggered, this, [this] { Help().ShowContents(); });
  connect(main->MenuItem("menuHelpUsage"), &QAction::triggered, this, [this] { Help().ShowHelpOnHelp(); });
}

void Application::CreateViews() {
  FormMain& main = *formMain_;
  viewContext_ = std::make_unique<views::ViewContext>(views::ViewContext{
      *main.Surface(), media_, documents_, [this] { return settings_.FontSize; },
      [&main] { return main.statusBar()->height() * kTwipsPerPixel; },
      [this](std::int32_t ident) { ShowIdent(ident); },
      [this](const char* caption, int icon, int action) {
        SidebarWidget& sidebar = *formMain_->Sidebar();
        sidebar.Build(folders_.DataFolder, dispatcher_.CurrentDocument, categories_);
        sidebar.sidebar().addButton(common::Utf8ToCp1252(caption).value_or(""), kSidebarCommand, icon, action);
        sidebar.sidebar().Render();
        sidebar.update();
      },
      [this] {
        return searchTool_.ListMode == 2 ? hypertext::SearchHits(searchTool_.Criteria) : hypertext::SearchHits{};
      }});
  articleArea_ = std::make_unique<views::ArticleArea>(*viewContext_, hypertextState_);
  articleArea_->SetVisited(&visited_);
  articleArea_->SetClickHook([&main] { main.PlayUiSound(kUiSoundClick); });
  articleArea_->SetPointerHook([&main] { main.Sidebar()->HideHighlight(); });
  auto article = std::make_unique<views::ArticleView>(*viewContext_, *articleArea_, hypertextState_);
  auto image = std::make_unique<views::ImageView>(*viewContext_, *articleArea_);
  auto container = std::make_unique<views::ContainerView>(*viewContext_);
  auto sound = std::make_unique<views::SoundTextView>(*viewContext_, *articleArea_);
  auto video = std::make_unique<views::VideoTextView>(*viewContext_, *articleArea_);
  dispatcher_.Register(store::kSound, *sound);
  dispatcher_.Register(store::kVideo, *video);
  for (int type : {store::kArticle, store::kBackgroundArticle}) dispatcher_.Register(type, *article);
  for (int type : {store::kImage, store::kDiagram}) dispatcher_.Register(type, *image);
  dispatcher_.Register(store::kContainer, *container);
  views_.push_back(std::move(article));
  views_.push_back(std::move(image));
  views_.push_back(std::move(container));
  views_.push_back(std::move(sound));
  views_.push_back(std::move(video));
}

void Application::ClearFrames() {
  hypertextState_.Headings.Reset();
  formMain_->Surface()->findChild<QTreeWidget*>("Outline")->clear();
  formMain_->Surface()->findChild<QWidget*>("AviContainer")->hide();
}

FormHelp& Application::Help() {
  if (!help_) help_ = std::make_unique<FormHelp>(formMain_.get());
  return *help_;
}

void Application::SidebarAction(int action) {
  FormMain& main = *formMain_;
  switch (action) {
    case kSidebarPrevious:
    case kSidebarNext:
      main.PlayUiSound(kUiSoundClick);
      Step(action == kSidebarNext);
      break;
    case kSidebarBack:
      main.PlayUiSound(kUiSoundClick);
      GoBack();
      break;
    case kSidebarSearchTool:
      if (main.IsSearchToolOpen()) {
        main.PlayUiSound(kUiSoundSearchTool);
        main.CloseSearchTool();
      } else {
        main.OpenSearchTool();
      }
      break;
    case kSidebarStartPage:
      main.PlayUiSound(kUiSoundClick);
      ShowStartPage();
      break;
    case kSidebarHelp:
      main.PlayUiSound(kUiSoundClick);
      if (const int topic = ContextTopic(main.IsSearchToolOpen(), main.ToolKit()->CurrentTab(),
                                         dispatcher_.CurrentDocument.DocType))
        Help().ShowTopic(topic);
      break;
    default:  // see-also and favourites answer once they exist
      break;
  }
}

void Application::AddToHistory(const store::DocumentRecord& document) {
  // "No document" is never recorded: going back to it would read nothing.
  if (document.DocType != store::kNoDocument &&
      search::AddToHistory(settings_.History, {document.Position, store::TrimmedTitle(document), document.DocType})) {
    visited_.Add(document.Ident);
    if (settings_.History.size() > 1) formMain_->MenuItem("menuEditBack")->setEnabled(true);
  }
  FillHistList();
}

void Application::GoBack() {
  formMain_->CloseSearchTool();
  const auto previous = search::StepBack(settings_.History);
  if (!previous) {
    QMessageBox::information(formMain_.get(), ResString(common::kStrTitle), ResString(common::kStrCannotGoBack));
  } else {
    try {
      dispatcher_.CurrentDocument = documents_.ReadDocumentAt(previous->Position);
      dispatcher_.ShowDocument();
    } catch (const store::StoreError&) {
      QMessageBox::warning(formMain_.get(), ResString(common::kStrTitle), ResString(common::kStrDocumentUnreadable));
    }
  }
  if (settings_.History.size() < 2) formMain_->MenuItem("menuEditBack")->setEnabled(false);
}

void Application::Step(bool forward) {
  const store::DocumentRecord& current = dispatcher_.CurrentDocument;
  if (current.DocType == store::kNoDocument) return;
  const std::int32_t next = forward ? current.NextIdent : current.PrevIdent;
  if (next == -1) {
    QMessageBox::information(formMain_.get(), ResString(common::kStrTitle),
                             ResString(forward ? common::kStrLastArticle : common::kStrFirstArticle));
    return;
  }
  ShowIdent(next);
}

void Application::FillHistList() {
  auto* list = formMain_->ToolKit()->findChild<QTreeWidget*>("HistList");
  list->clear();
  const QList<QIcon>& icons = views::images::OutlineImages();
  for (std::size_t k = settings_.History.size(); k >= 1; --k) {
    const search::HistoryEntry& entry = settings_.History[k - 1];
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, QString::fromStdString(common::Cp1252ToUtf8(entry.Title)));
    item->setIcon(0, icons.value(entry.Position == -1 ? 28 : entry.DocType));
    item->setData(0, Qt::UserRole, QString::fromStdString("a" + common::StrForm(static_cast<std::int64_t>(k))));
  }
}

void Application::OpenHistoryEntry(int k) {
  if (k < 1 || k > static_cast<int>(settings_.History.size())) return;
  try {
    dispatcher_.CurrentDocument = documents_.ReadDocumentAt(settings_.History[static_cast<std::size_t>(k) - 1].Position);
  } catch (const store::StoreError&) {
    QMessageBox::warning(formMain_.get(), ResString(common::kStrTitle), ResString(common::kStrDocumentUnreadable));
    return;
  }
  formMain_->CloseSearchTool();
  dispatcher_.ShowDocument();
}

void Application::ShowIdent(std::int32_t ident) {
  if (LoadIntoCurrent(ident)) dispatcher_.ShowDocument();
}

void Application::SetFontSize(int size) {
  settings_.FontSize = size;
  for (const char* item : {"menuFontSmall", "menuFontMedium", "menuFontLarge"}) {
    QAction* action = formMain_->MenuItem(item);
    action->setChecked(action->data().toInt() == size);
  }
}

void Application::ShowTab(int tab) {
  ToolKitPanel& tool = *formMain_->ToolKit();
  tool.ShowTab(tab);
  if (tab <= 3) {
    // The theme and media tabs list keywords, the text tab the search results.
    const int mode = tab == 3 ? 2 : 1;
    if (searchTool_.ListMode != mode || tab != 3) {
      searchTool_.ListMode = mode;
      FillKeywordList();
    }
    if (tab == 3) fullTextTool_->Enter();
    else tool.SuchMich()->setFocus();
    return;
  }
  formMain_->SetStatusPanel(1, ResString(common::kStrHistoryTab + tab - 4));
  if (tab == 4) {
    formMain_->SetStatusPanel(2, "");
    formMain_->SetStatusPanel(3, "");
  }
}

void Application::WireSearchTool() {
  ToolKitPanel& tool = *formMain_->ToolKit();
  tool.Liste()->SetSource([this](std::int32_t item) {
    const store::KeywordEntry entry = keywords_.ReadKeyword(KeywordOfItem(item));
    return KeywordListBox::Entry{entry.Keyword, entry.DocType};
  });
  connect(tool.Liste(), &KeywordListBox::Opened, this, &Application::OpenSelection);
  connect(tool.Liste(), &KeywordListBox::MenuRequested, this, [this](QPoint where) {
    QMenu menu(formMain_.get());
    menu.setObjectName("popSuch");
    QAction* show = menu.addAction("A&fficher", this, &Application::OpenSelection);
    menu.setDefaultAction(show);
    menu.addSeparator();
    menu.addAction("&Nouveau favori")->setEnabled(false);  // favourites come with their own dialog
    menu.addAction("&Annuler");
    menu.exec(where);
  });
  connect(tool.SuchMich(), &QLineEdit::textChanged, this, &Application::TypeAhead);
  tool.SuchMich()->installEventFilter(this);
  fullTextTool_ = new FullTextTool(tool, searchTool_, keywords_, fullText_, [this] { FillKeywordList(); });
  tool.findChild<QWidget*>("StartAssi")->installEventFilter(this);
  connect(formMain_->MenuItem("menuDateiAssi"), &QAction::triggered, this, &Application::OpenAssistant);
  connect(formMain_.get(), &FormMain::LetterTyped, this, [this](const QString& letter) {
    if (dispatcher_.CurrentDocument.DocType != kQuizPlayerScreen) OpenQuickSearch(letter);
  });
  connect(tool.Tree(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    searchTool_.ThemeIndex = item->data(0, kNodeNumberRole).toInt();
    searchTool_.ListMode = 1;
    FillKeywordList();
  });
  connect(tool.MediaTree(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const auto node = static_cast<std::size_t>(item->data(0, kNodeNumberRole).toInt());
    if (node >= searchTool_.MediaTreeTable.size()) return;
    searchTool_.MediaFilter = searchTool_.MediaTreeTable[node].RangeStart[0];
    searchTool_.MediaFilterName = item->text(0).toStdString();
    searchTool_.ListMode = 1;
    FillKeywordList();
  });
}

void Application::FillKeywordList() {
  const auto theme = static_cast<std::size_t>(searchTool_.ThemeIndex);
  if (theme >= searchTool_.ThemeTree.size()) return;
  const store::TreeRecord& node = searchTool_.ThemeTree[theme];
  const auto filter = static_cast<std::size_t>(std::clamp(searchTool_.MediaFilter, 0, store::kMediaFilterCount - 1));
  formMain_->SetStatusPanel(1, QString::fromStdString(common::Cp1252ToUtf8(store::TrimmedTreeName(node))));
  formMain_->SetStatusPanel(2, QString::fromStdString(searchTool_.MediaFilterName));
  std::int32_t start = node.RangeStart[filter], end = node.RangeEnd[filter];
  if (searchTool_.ListMode == 2) {
    start = 1;
    end = searchTool_.ResultEnd;
  }
  if (end <= start) start = end = -1;
  KeywordListBox& list = *formMain_->ToolKit()->Liste();
  list.List().Fill(start, end);
  formMain_->SetStatusPanel(3, QString::fromStdString(list.List().CountText()));
  list.Refill();
}

// Keyword record of a list item: itself in the keyword list, looked up in the results.
std::int32_t Application::KeywordOfItem(std::int32_t item) const {
  if (searchTool_.ListMode != 2) return item;
  return item >= 1 && item < static_cast<std::int32_t>(searchTool_.ResultList.size())
             ? searchTool_.ResultList[static_cast<std::size_t>(item)] : 0;
}

void Application::TypeAhead(const QString& text) {
  if (text.isEmpty()) return;
  std::string prefix = common::Utf8ToCp1252(text.toStdString()).value_or("");
  KeywordListBox& list = *formMain_->ToolKit()->Liste();
  try {
    std::int32_t found = -1;
    if (searchTool_.ListMode == 1) {
      found = search::FindKeyword(prefix, searchTool_.ThemeIndex, searchTool_.MediaFilter, searchTool_.ThemeTree,
                                  keywords_, searchTool_.Cache);
    } else {
      // The results are in no alphabetical order: the first that begins so.
      const std::string lower = common::LowerCp1252(prefix);
      for (std::int32_t item = list.List().Start(); found == -1 && item >= 0 && item < list.List().End(); ++item)
        if (common::LowerCp1252(keywords_.ReadKeyword(KeywordOfItem(item)).Keyword).starts_with(lower)) found = item;
    }
    if (found == -1) return;
    list.List().Select(found);
    list.ShowSelection();
  } catch (const store::StoreError&) {
    // A damaged index leaves the selection where it was.
  }
}

void Application::OpenSelection() {
  const std::int32_t item = formMain_->ToolKit()->Liste()->List().Selection();
  if (item < 0) return;
  try {
    dispatcher_.CurrentDocument = documents_.ReadDocumentAt(keywords_.ReadKeyword(KeywordOfItem(item)).Position);
  } catch (const store::StoreError&) {
    QMessageBox::warning(formMain_.get(), ResString(common::kStrTitle), ResString(common::kStrDocumentUnreadable));
    return;
  }
  formMain_->CloseSearchTool();
  dispatcher_.ShowDocument();
}

// Keys of the search box: arrows move the selection, Enter opens it, Esc
// parks the tool. True when the key was used.
bool Application::SearchToolKey(int key) {
  KeywordListBox& list = *formMain_->ToolKit()->Liste();
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!(key == Qt::Key_Up ? list.List().Up() : list.List().Down())) return false;
      list.Refill();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (list.List().Selection() >= 0) {
        formMain_->ToolKit()->SuchMich()->selectAll();
        OpenSelection();
      }
      return true;
    case Qt::Key_Escape:
      formMain_->CloseSearchTool();
      return true;
    default:
      return false;
  }
}

void Application::SelectScope(int themeNode, int mediaNode) {
  ToolKitPanel& tool = *formMain_->ToolKit();
  SelectNode(*tool.Tree(), themeNode);
  SelectNode(*tool.MediaTree(), mediaNode);
  searchTool_.ThemeIndex = themeNode;
  const auto media = static_cast<std::size_t>(mediaNode);
  searchTool_.MediaFilter = media < searchTool_.MediaTreeTable.size() ? searchTool_.MediaTreeTable[media].RangeStart[0] : 0;
  const QTreeWidgetItem* item = tool.MediaTree()->currentItem();
  searchTool_.MediaFilterName = item ? item->text(0).toStdString() : "";
}

void Application::OpenAssistant() {
  ToolKitPanel& tool = *formMain_->ToolKit();
  const AssiStart start{CurrentNode(*tool.Tree(), 1), CurrentNode(*tool.MediaTree(), 1), tool.CurrentTab() == 3,
                        fullTextTool_->Text().text(), fullTextTool_->Mode().currentIndex(), tool.SuchMich()->text()};
  FormAssi dialog(start, searchTool_.ThemeTree, searchTool_.MediaTreeTable, views::images::OutlineImages(),
                  formMain_.get());
  dialog.SetHelp([this](int topic) { Help().ShowTopic(topic); });
  if (dialog.exec() != QDialog::Accepted) return;
  const AssiChoice choice = dialog.Choice();
  SelectScope(choice.themeNode, choice.mediaNode);
  searchTool_.ListMode = 1;
  FillKeywordList();
  if (!choice.fullText) {
    ShowTab(1);
    // The list was filled anew, so the word is looked up even when the box holds it already.
    if (tool.SuchMich()->text() == choice.word) TypeAhead(choice.word);
    else tool.SuchMich()->setText(choice.word);
    formMain_->OpenSearchTool();
    return;
  }
  fullTextTool_->Mode().setCurrentIndex(choice.ftrMode);
  formMain_->OpenSearchTool();
  fullTextTool_->Text().setText(choice.searchText);
  ShowTab(3);
  fullTextTool_->Search();
}

void Application::OpenQuickSearch(const QString& letter) {
  store::DocumentRecord found;
  const auto lookUp = [this, &found](const QString& text) {
    try {
      found = search::FindDocumentByKeyword(common::Utf8ToCp1252Lossy(text.toStdString()), searchTool_.ThemeTree,
                                            keywords_, documents_, searchTool_.Cache);
    } catch (const store::StoreError&) {
      found = {};
    }
    return found.DocType != store::kNoDocument;
  };
  FormQuick dialog(letter, lookUp, formMain_.get());
  dialog.exec();
  if (dialog.Result() == FormQuick::Outcome::kDocument) {
    dispatcher_.CurrentDocument = found;
    dispatcher_.ShowDocument();
  } else if (dialog.Result() == FormQuick::Outcome::kFullText) {
    fullTextTool_->Text().setText(dialog.Text());
    SelectScope(1, 1);
    ShowTab(3);
    formMain_->ShowSearchTool();
    formMain_->repaint();
    fullTextTool_->Search();
  }
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched->objectName() == "StartAssi") {
    OpenAssistant();
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched == formMain_->ToolKit()->SuchMich())
    return SearchToolKey(static_cast<QKeyEvent*>(event)->key());
  return QObject::eventFilter(watched, event);
}

void Application::FollowLayout() {
  FillKeywordList();
  // Hyperpages and quiz screens are built for one size: they start over.
  const int type = dispatcher_.CurrentDocument.DocType;
  QWidget* container = formMain_->Surface()->findChild<QWidget*>("Container");
  if ((type == store::kItinerary || type == store::kActivity) && container->isVisible()) {
    formMain_->Surface()->findChild<QWidget*>("HyperOut")->hide();
    container->hide();
    dispatcher_.ShowDocument();
  } else if (type >= 100 && type <= 105) {
    dispatcher_.ShowDocument();
  } else {
    dispatcher_.RefreshDocumentView();
  }
}

bool Application::LoadIntoCurrent(std::int32_t ident) {
  try {
    dispatcher_.CurrentDocument = documents_.LoadDocumentByIdent(ident);
    return true;
  } catch (const store::StoreError&) {
    QMessageBox::warning(formMain_.get(), ResString(common::kStrTitle),
                         ResString(common::kStrDocumentUnreadable));
    return false;
  }
}

void Application::Unload() {
  SaveSettings(store_, settings_, dispatcher_.CurrentDocument.Ident);
}

}  // namespace app
