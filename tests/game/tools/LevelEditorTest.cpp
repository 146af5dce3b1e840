// The grid level editor: grid and palette layout, painting, and level files on disk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "content/art/ArtLibrary.h"
#include "content/tools/LevelEditorScene.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/DBBoard.h"
#include "game/tools/GeneratorLevelMap.h"
#include "game/tools/JsonFileStore.h"
#include "tests/support/ToolsWorld.h"

namespace {

namespace fs = std::filesystem;
using namespace Vex::Level::Generator;
using ::testing::ElementsAre;

// Binary mode keeps the bytes as written, since callers compare the whole text. A file that cannot
// be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts regular files at any depth and leaves out directories. A missing folder gives 0 instead
// of throwing, because the error code overload yields the end iterator.
size_t FilesBelow(const fs::path& dir) {
    size_t n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) ++n;
    return n;
}

class LevelEditorTest : public ::testing::Test {
protected:
    // The scene has to be registered before Open can load it by name; the world is already built
    // when this body runs.
    LevelEditorTest() { content::RegisterLevelEditorScene(world.runtime()); }

    // Loads the editor scene; `tweak` changes the editor's fields before it starts.
    GeneratorLevelMap& Open(const std::function<void(GeneratorLevelMap&)>& tweak = {}) {
        // A test may call Open several times, and each call loads the scene afresh and points map
        // at the new editor.
        world.runtime().LoadSceneNow(content::kLevelEditorScene);
        map = engine::FindObjectOfType<GeneratorLevelMap>(true);
        // This has to be EXPECT, because the ASSERT macros return void and cannot be used in a
        // function that returns a value.
        EXPECT_NE(map, nullptr);
        // The tweak has to run before the step, because the editor builds its grid and palette
        // from these fields when it starts.
        if (tweak) tweak(*map);
        world.Step();
        return *map;
    }

    GeneratorBlock& Block(size_t i) { return *map->lstBlock.at(i).get(); }
    std::string CellText(size_t i) { return Block(i).txtInfo->text; }
    // A disabled image counts as no picture, whatever sprite it still holds.
    engine::SpriteRef CellSprite(size_t i) {
        auto* image = Block(i).imgAvatar.get();
        return image->enabled() ? image->sprite : nullptr;
    }
    void TapCell(size_t i) { world.Tap(Block(i).gameObject()); }
    void TapEntry(size_t i) { world.Tap(map->selectFields().at(i)->gameObject()); }
    void TypeLevel(const std::string& name) {
        world.Tap(map->inputLevelName->gameObject());
        world.Type(name);
        world.Tap("Title");  // ends the edit
    }
    std::string Status() { return map->txtFileStatus->text; }

    // The order matters: the levels path is made from dir, and the override is in place before the
    // world is built. Destruction runs in reverse, so the folder goes last.
    tl::test::TempDir dir;
    // This is just a path. Nothing creates the folder up front, so tests that write their own
    // level files make it first.
    fs::path levels = dir.Path() / "levels";
    JsonFileStore::Override levelsFolder{levels};
    tl::test::ToolsWorld world;
    GeneratorLevelMap* map = nullptr;
};

TEST_F(LevelEditorTest, GridCellsTakeRowAndColumnFromTheirPosition) {
    Open();
    ASSERT_EQ(map->lstBlock.size(), 35u);
    for (size_t i = 0; i < 35; ++i) {
        // The fields are row, column, level and type, with -1 for no unit. With five columns, cell
        // 7 is row 7 / 5 = 1 and column 7 % 5 = 2, and the last cell, 34, is row 6 and column 4.
        EXPECT_EQ(Block(i).GetData(), (GenerateModel{int(i) / 5, int(i) % 5, -1, -1})) << i;
        EXPECT_EQ(CellText(i), "");
        EXPECT_EQ(CellSprite(i), nullptr);
    }
    EXPECT_EQ(Block(7).ToString(), "row: 1, column: 2");
    EXPECT_EQ(Block(34).ToString(), "row: 6, column: 4");
}

TEST_F(LevelEditorTest, NoColumnCountIsAnErrorNotACrash) {
    engine::LogCapture log;
    // With no columns the usual division has no result. The editor reports it and puts each cell
    // on its own row, so cell 7 is at row 7, column 0.
    Open([](GeneratorLevelMap& m) { m.maxColumn = 0; });
    EXPECT_TRUE(log.HasError("maxColumn"));
    EXPECT_EQ(Block(7).GetData().row, 7);
    EXPECT_EQ(Block(7).GetData().column, 0);
}

TEST_F(LevelEditorTest, PaletteSplitsByPositionWithTheOddEntryInTheLongColumn) {
    struct Case {
        int entries;
        size_t shortCount, longCount;
    };
    // Half the entries, rounded down, go to the short column and the rest to the long one: 15
    // gives 7 and 8, and a single entry gives 0 and 1.
    for (Case c : {Case{16, 8, 8}, Case{15, 7, 8}, Case{1, 0, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.entries);
        Open([&](GeneratorLevelMap& m) {
            auto data = std::make_shared<GenerateData>();
            // All short-range: the column is chosen by position, not by type.
            for (int i = 0; i < c.entries; ++i)
                data->lstSelectionData.push_back({GenerateModel{0, 0, i % 8 + 1, 0}, nullptr});
            m.generateData = data;
        });
        EXPECT_EQ(map->tsfShortSelectFieldParent->childCount(), int(c.shortCount));
        EXPECT_EQ(map->tsfLongSelectFieldParent->childCount(), int(c.longCount));
        // The list holds the entries of both columns together, so an index can be used without
        // knowing the column.
        ASSERT_EQ(map->selectFields().size(), size_t(c.entries));
        // The empty palette has no entry 0 to look at.
        if (c.entries > 0) {
            EXPECT_EQ(map->selectFields()[0]->txtInfo->text, "Lvl 1 - Near");
        }
    }
}

TEST_F(LevelEditorTest, ShippedPaletteHoldsEveryUnitInTwoColumns) {
    Open();
    ASSERT_EQ(map->selectFields().size(), 16u);
    EXPECT_EQ(map->tsfShortSelectFieldParent->childCount(), 8);
    // The first eight entries are the near units, levels 1 to 8, and the next eight the far ones.
    // Index 10 is therefore level 10 - 8 + 1 = 3.
    EXPECT_EQ(map->selectFields()[2]->txtInfo->text, "Lvl 3 - Near");
    EXPECT_EQ(map->selectFields()[10]->txtInfo->text, "Lvl 3 - Far");
    EXPECT_EQ(map->selectFields()[10]->GetAvatar(), content::art::ArtLibrary::Sprite("Bow"));
}

TEST_F(LevelEditorTest, ClickWithoutSelectionChangesNothingInEitherMode) {
    Open();
    TapCell(3);
    EXPECT_EQ(Block(3).GetData(), (GenerateModel{0, 3, -1, -1}));
    // The second tap is made in remove mode, on a cell that is already empty.
    map->Remove();
    TapCell(3);
    EXPECT_EQ(Block(3).GetData(), (GenerateModel{0, 3, -1, -1}));
    EXPECT_EQ(CellText(3), "");
}

TEST_F(LevelEditorTest, FillPaintsTheSelectedUnitAndRemoveModeEmptiesCells) {
    Open();
    TapEntry(2);  // level 3, short range
    TapCell(7);
    EXPECT_EQ(Block(7).GetData(), (GenerateModel{1, 2, 3, 0}));
    // Cells write "lvl" in lower case, while palette entries write "Lvl".
    EXPECT_EQ(CellText(7), "lvl 3 - Near");
    EXPECT_EQ(CellSprite(7), content::art::ArtLibrary::Sprite("Sword"));
    TapEntry(15);  // level 8, long range
    TapCell(8);
    EXPECT_EQ(CellText(8), "lvl 8 - Far");

    // Entry 15 stays selected through the switch of mode, yet the next tap empties the cell
    // instead of painting it.
    world.Tap("RemoveButton");
    EXPECT_EQ(map->editMode, GeneratorEditMode::Remove);
    EXPECT_EQ(map->txtRemoveStatus->text, "ON");
    TapCell(7);
    // Removing clears level and type alone; row and column belong to the cell and stay.
    EXPECT_EQ(Block(7).GetData(), (GenerateModel{1, 2, -1, -1}));
    EXPECT_EQ(CellText(7), "");
    EXPECT_EQ(CellSprite(7), nullptr);
    EXPECT_EQ(CellText(8), "lvl 8 - Far");

    world.Tap("RemoveButton");
    EXPECT_EQ(map->editMode, GeneratorEditMode::Fill);
    EXPECT_EQ(map->txtRemoveStatus->text, "OFF");
}

TEST_F(LevelEditorTest, SelectingAnotherEntryMovesTheFrame) {
    Open();
    auto frame = [&](size_t i) { return map->selectFields()[i]->gobjSelectBox->activeSelf(); };
    TapEntry(1);
    EXPECT_TRUE(frame(1));
    TapEntry(9);
    EXPECT_FALSE(frame(1));
    EXPECT_TRUE(frame(9));
    EXPECT_EQ(map->selectedField.get(), map->selectFields()[9].get());
    // Tapping the selected entry again keeps it selected; the tap is not a toggle.
    TapEntry(9);
    EXPECT_TRUE(frame(9));
    EXPECT_EQ(map->selectedField.get(), map->selectFields()[9].get());
}

TEST_F(LevelEditorTest, InitAgainReplacesTheListenerAndKeepsTheTemplatePicture) {
    Open();
    GenerateSelectField& field = *map->selectFields()[0];
    // Taken before Init runs, so that it can be compared afterwards with what the field shows.
    const engine::SpriteRef templatePicture = field.imgAvatar->sprite;
    int first = 0, second = 0;
    field.Init(GenerateModel{0, 0, 4, 1}, nullptr, [&](GenerateSelectField&) { ++first; });
    // A listener that was added instead of replaced would make both counters 1 after the click.
    field.Init(GenerateModel{0, 0, 5, 1}, nullptr, [&](GenerateSelectField&) { ++second; });
    field.btnSelect->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(field.txtInfo->text, "Lvl 5 - Far");
    // A null avatar leaves the template's picture on screen, while GetAvatar returns the null that
    // was passed in. The two can differ.
    EXPECT_EQ(field.imgAvatar->sprite, templatePicture);
    EXPECT_EQ(field.GetAvatar(), nullptr);
}

TEST_F(LevelEditorTest, SaveOfAnUntouchedGridWritesEveryCellEmpty) {
    Open([](GeneratorLevelMap& m) {
        // Three cells in two columns keep the expected text short: cell 2 is at row 2 / 2 = 1,
        // column 0.
        m.lstBlock.resize(3);
        m.maxColumn = 2;
    });
    TypeLevel("7");
    world.Tap("SaveButton");
    EXPECT_EQ(Status(), "Saved lvl_7");
    // The whole text is compared, so field order and the absence of spaces are part of the format.
    EXPECT_EQ(ReadFile(levels / "lvl_7.json"),
              R"({"data":[{"row":0,"column":0,"level":-1,"type":-1},)"
              R"({"row":0,"column":1,"level":-1,"type":-1},)"
              R"({"row":1,"column":0,"level":-1,"type":-1}]})");
}

TEST_F(LevelEditorTest, DrawnLevelIsAGameLevelFileAndLoadsBack) {
    Open();
    TapEntry(2);  // level 3 short
    TapCell(0);
    TapCell(12);
    // Index 8 opens the far half of the palette: level 1, type 1.
    TapEntry(8);  // level 1 long
    TapCell(34);
    TypeLevel("lvl_12");
    world.Tap("SaveButton");
    ASSERT_EQ(Status(), "Saved lvl_12");

    // The game reads it as the enemy team of level 12.
    auto board = [&] {
        // The game's resource root points at the editor's folder just for this load; leaving the
        // lambda restores it.
        engine::Resources::RootOverride root(levels.string());
        return engine::Resources::Load<DBBoard>("lvl_12");
    }();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->data.size(), 35u);
    EXPECT_EQ(board->data[0], (DBBlock{0, 0, 3, 0}));
    // Cell 12 is at row 12 / 5 = 2 and column 12 % 5 = 2.
    EXPECT_EQ(board->data[12], (DBBlock{2, 2, 3, 0}));
    EXPECT_EQ(board->data[34], (DBBlock{6, 4, 1, 1}));
    EXPECT_EQ(board->data[1], (DBBlock{0, 1, -1, -1}));
    // Writing the game's own type gives the same bytes, so both types must keep the same field
    // names and order.
    EXPECT_EQ(ReadFile(levels / "lvl_12.json"), engine::json::Serialize(*board));

    world.Tap("RemoveButton");
    // The drawn cells are emptied first, so what they show after loading can come from the file
    // alone.
    for (size_t i : {0, 12, 34}) TapCell(i);
    ASSERT_EQ(CellText(12), "");
    // The editor is still in remove mode here, and loading fills the cells regardless.
    world.Tap("LoadButton");
    EXPECT_EQ(Status(), "Loaded lvl_12");
    EXPECT_EQ(CellText(12), "lvl 3 - Near");
    EXPECT_EQ(CellSprite(12), content::art::ArtLibrary::Sprite("Sword"));
    EXPECT_EQ(CellSprite(34), content::art::ArtLibrary::Sprite("Bow"));
    EXPECT_EQ(Block(34).GetData(), (GenerateModel{6, 4, 1, 1}));
    EXPECT_EQ(CellText(1), "");
}

TEST_F(LevelEditorTest, LoadMatchesCellsByPositionAndShowsNoPictureForUnknownUnits) {
    Open();
    fs::create_directories(levels);
    // Rows and columns in the file are not read; a short file empties the remaining blocks.
    std::ofstream(levels / "lvl_5.json")
        << R"({"data":[{"row":9,"column":9,"level":9,"type":0},{"row":0,"column":0,"level":2,"type":1}]})";
    // Cell 5 lies beyond the two cells of the file, and is painted so that its emptying can be
    // seen.
    TapEntry(0);
    TapCell(5);
    TypeLevel("5");
    world.Tap("LoadButton");
    // The file says row 9, column 9, but the cell keeps its own 0, 0 and takes just level 9 and
    // type 0.
    EXPECT_EQ(Block(0).GetData(), (GenerateModel{0, 0, 9, 0}));
    EXPECT_EQ(CellText(0), "lvl 9 - Near");
    // The palette ends at level 8, so no picture exists for level 9; the label is still written.
    EXPECT_EQ(CellSprite(0), nullptr);
    EXPECT_EQ(CellText(1), "lvl 2 - Far");
    EXPECT_EQ(CellSprite(1), content::art::ArtLibrary::Sprite("Bow"));
    EXPECT_EQ(Block(5).GetData(), (GenerateModel{1, 0, -1, -1}));

    // A longer file: the extra cells are ignored.
    GenerationLevelData big;
    // Forty cells for 35 blocks, so the last five have nowhere to go.
    for (int i = 0; i < 40; ++i) big.data.push_back({0, 0, 1, 0});
    ASSERT_TRUE(JsonFileStore::Store(big, "5"));
    world.Tap("LoadButton");
    EXPECT_EQ(CellText(34), "lvl 1 - Near");
}

TEST_F(LevelEditorTest, LoadOfAMissingOrBrokenFileLeavesTheGridAsItWas) {
    Open();
    TapEntry(3);
    TapCell(2);
    fs::create_directories(levels);
    // The row is text where a number belongs, so this file exists but cannot be read as a level.
    // Level 8 has no file at all, and both failures must end the same way.
    std::ofstream(levels / "lvl_9.json") << R"({"data":[{"row":"x"}]})";
    for (const char* name : {"8", "9"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        TypeLevel(name);
        world.Tap("LoadButton");
        EXPECT_THAT(Status(), ::testing::StartsWith("Could not load"));
        EXPECT_TRUE(log.HasError("JsonFileStore"));
        // The cell painted before keeps its unit, so a failed load must not have emptied the grid
        // first.
        EXPECT_EQ(CellText(2), "lvl 4 - Near");
        // The next pass types its name into the same field, which has to start empty.
        map->inputLevelName->SetText("");
    }
}

TEST_F(LevelEditorTest, EditorRefusesUnsafeNamesAndWritesNothing) {
    Open();
    for (const char* name : {"../evil", "/tmp/evil", "a/b", "lvl.1", "", "0"}) {
        SCOPED_TRACE(name);
        // The name is set directly, without the typing and the tap that ends an edit.
        map->inputLevelName->SetText(name);
        world.Tap("SaveButton");
        EXPECT_THAT(Status(), ::testing::StartsWith("Type a level number"));
    }
    // The count starts at the parent of the levels folder, so a file written one step up would be
    // found too.
    EXPECT_EQ(FilesBelow(dir.Path()), 0u);
}

TEST(LevelEditorFileTest, OnlyLevelNamesAreTaken) {
    struct Case {
        // A std::string is needed because one input holds a zero character in the middle. That
        // literal is split in two, since "\02" would be read as a single octal escape.
        std::string input;
        std::optional<std::string> want;
    };
    // A name is a level number from 1 to 99999, with or without the "lvl_" prefix, and leading
    // zeros are dropped: "007" and "lvl_007" both become "lvl_7". Anything else gives no name,
    // including 0, 100000 and a number with text after it.
    const Case cases[] = {
        {"7", "lvl_7"},
        {"007", "lvl_7"},
        {"99999", "lvl_99999"},
        {"lvl_7", "lvl_7"},
        {"lvl_007", "lvl_7"},
        {"my-level_2", std::nullopt},
        {"data_buy_monster", std::nullopt},
        {"data_all_coin_for_each_level", std::nullopt},
        {"data_all_character_normal", std::nullopt},
        {"lvl_", std::nullopt},
        {"lvl_0", std::nullopt},
        {"lvl_7_draft", std::nullopt},
        {"0", std::nullopt},
        {"100000", std::nullopt},
        {"", std::nullopt},
        {"..", std::nullopt},
        {"../lvl_1", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"a/b", std::nullopt},
        {"a\\b", std::nullopt},
        {"lvl_1.json", std::nullopt},
        {"-rf", std::nullopt},
        {"a b", std::nullopt},
        {std::string("1\0"
                     "2",
                     3),
         std::nullopt},
        {std::string(65, '1'), std::nullopt},
        {"-7", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonFileStore::LevelFileName(c.input), c.want) << c.input;
}

TEST(LevelEditorFileTest, StoreAndOpenStayInTheLevelsDirectory) {
    tl::test::TempDir dir;
    // Two folders deep, so that "../../escape" would still land inside dir, where the count below
    // sees it. Neither folder exists yet, and the first accepted save has to create both.
    const fs::path levels = dir.Path() / "deep" / "levels";
    JsonFileStore::Override levelsFolder(levels);
    // The outer braces are the level, the next its list of cells, the innermost one cell: row 0,
    // column 0, level 2, type 1.
    GenerationLevelData level{{{0, 0, 2, 1}}};
    engine::LogCapture log;
    for (const char* name : {"../escape", "../../escape", "/tmp/escape"}) {
        EXPECT_FALSE(JsonFileStore::Store(level, name)) << name;
        EXPECT_FALSE(JsonFileStore::Open<GenerationLevelData>(name)) << name;
    }
    EXPECT_TRUE(log.HasError("refused"));
    EXPECT_EQ(FilesBelow(dir.Path()), 0u);

    ASSERT_TRUE(JsonFileStore::Store(level, "3"));
    EXPECT_THAT(FilesBelow(dir.Path()), 1u) << "no temporary file is left behind";
    // Saved as "3" and opened as "lvl_3": both forms lead to the same file.
    EXPECT_EQ(JsonFileStore::Open<GenerationLevelData>("lvl_3"), level);
}

// A saved level is a file like the shipped ones beside it: readable by everyone the umask lets.
TEST(LevelEditorFileTest, ASavedLevelHasTheModeOfTheShippedFiles) {
    tl::test::TempDir dir;
    JsonFileStore::Override levelsFolder(dir.Path());
    // The mask belongs to the whole process and can be read only by setting it, so the old value
    // is kept here and put back after the loop.
    const mode_t before = ::umask(0);
    // The modes follow from 0644 with the masked bits taken away: 022 and 002 remove nothing from
    // it, and 077 leaves 0600. Starting from 0666, the mask 002 would give 0664 instead.
    for (const auto& [mask, mode] : {std::pair<mode_t, fs::perms>{022, fs::perms(0644)},
                                     {002, fs::perms(0644)},
                                     {077, fs::perms(0600)}}) {
        ::umask(mask);
        // Each pass saves over the same file, so the mode must follow the present mask and not the
        // file being replaced.
        ASSERT_TRUE(JsonFileStore::Store(GenerationLevelData{{{0, 0, 2, 1}}}, "5"));
        EXPECT_EQ(fs::status(dir.Path() / "lvl_5.json").permissions(), mode) << std::oct << mask;
    }
    ::umask(before);
}

TEST(LevelEditorFileTest, DeviceBuildReadsAndWritesNothing) {
    tl::test::TempDir dir;
    JsonFileStore::Override levelsFolder(dir.Path());
    GenerationLevelData level{{{0, 0, 2, 1}}};
    // Saved before the device build begins, so the failed read below cannot be put down to a
    // missing file.
    ASSERT_TRUE(JsonFileStore::Store(level, "1"));
    {
        // The second argument selects the device build's behaviour; the folder stays the same.
        JsonFileStore::Override deviceBuild(dir.Path(), true);
        EXPECT_FALSE(JsonFileStore::Open<GenerationLevelData>("1"));
        EXPECT_FALSE(JsonFileStore::Store(GenerationLevelData{}, "2"));
        EXPECT_FALSE(fs::exists(dir.Path() / "lvl_2.json"));
    }
    EXPECT_TRUE(JsonFileStore::Open<GenerationLevelData>("1"))
        << "the device build ended with its override";
}

TEST(LevelEditorFileTest, TheDefaultLevelsFolderIsTheOneTheGameReadsLevelsFrom) {
    // No folder override is active in this test, so both sides show their defaults.
    EXPECT_EQ(JsonFileStore::LevelsDirectory(), fs::path(engine::Resources::Root()));
    tl::test::TempDir dir;
    const auto level = [&] {
        // Moving the resource root alone must be enough to move where levels are saved. The load
        // has to happen inside the lambda, while the root still points there.
        engine::Resources::RootOverride root(dir.Path().string());
        EXPECT_TRUE(JsonFileStore::Store(GenerationLevelData{{{0, 0, 2, 1}}}, "4"));
        return engine::Resources::Load<DBBoard>("lvl_4");
    }();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->data, (std::vector<DBBlock>{{0, 0, 2, 1}}));
}

// Links planted at the old fixed temporary name and at the level itself are never written
// through: the level becomes a file of its own and the files they point at stay as they were.
TEST(LevelEditorFileTest, PlantedLinksAreNotFollowed) {
    tl::test::TempDir dir;
    const fs::path levels = dir.Path() / "levels";
    fs::create_directories(levels);
    dir.Write("target", "untouched");
    fs::create_symlink(dir.Path() / "target", levels / "lvl_3.json.tmp");
    fs::create_symlink(dir.Path() / "target", levels / "lvl_3.json");
    GenerationLevelData level{{{0, 0, 2, 1}}};
    {
        JsonFileStore::Override levelsFolder(levels);
        ASSERT_TRUE(JsonFileStore::Store(level, "3"));
    }
    // The target's text would have changed if the save had written through either link.
    EXPECT_EQ(tl::test::TempDir::LinesOf(dir.Path() / "target"),
              std::vector<std::string>{"untouched"});
    EXPECT_FALSE(fs::is_symlink(levels / "lvl_3.json"));
    EXPECT_EQ(tl::test::TempDir::LinesOf(levels / "lvl_3.json"),
              std::vector<std::string>{engine::json::Serialize(level)});
    // Directory entries are counted here, links included. FilesBelow looks at what a link points
    // to, so it would not tell the planted link from a file.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(levels)) ++entries;
    EXPECT_EQ(entries, 2u) << "the level and the planted link, no temporary file";
}

TEST(LevelEditorFileTest, LoadFromDataPathReadsUnderTheDataFolderOrThrows) {
    tl::test::TempDir dir;
    // Paths given to LoadFromDataPath start at the folder above the resource root, which is why
    // they begin with "Resources/".
    engine::Resources::RootOverride root((dir.Path() / "Resources").string());
    fs::create_directories(dir.Path() / "Resources");
    dir.Write("outside.json", R"({"data":[]})");

    auto message = [](const std::string& path) -> std::string {
        try {
            JsonFileStore::LoadFromDataPath<GenerationLevelData>(path);
        } catch (const JsonFileStoreError& e) {
            return e.what();
        }
        // A call that does not throw returns this text, so the comparison fails with a readable
        // reason.
        return "no exception";
    };
    EXPECT_EQ(message("Resources/lvl_1.json"), "the file is not found.");
    EXPECT_EQ(message("Resources/../../outside.json"), "the file is not found.");
    // This file does exist, so the message here comes from refusing an absolute path. The caller
    // gets the same text as for a missing file.
    EXPECT_EQ(message((dir.Path() / "outside.json").string()), "the file is not found.");

    {
        tl::test::World world;
        // A bare component is enough, since printing the level file needs neither grid nor
        // palette.
        auto& map = engine::GameObject::Create("Map").AddComponent<GeneratorLevelMap>();
        engine::LogCapture log;
        map.PrintLevelFile();  // the missing file is reported, not thrown
        EXPECT_TRUE(log.HasError("the file is not found."));

        dir.Write("Resources/lvl_1.json", R"({"data":[{"row":0,"column":0,"level":3,"type":0},)"
                                          R"({"row":0,"column":1,"level":-1,"type":-1}]})");
        EXPECT_EQ(JsonFileStore::LoadFromDataPath<GenerationLevelData>("Resources/lvl_1.json"),
                  (GenerationLevelData{{{0, 0, 3, 0}, {0, 1, -1, -1}}}));
        // Drops the error of the first call, so the list below holds the second call's lines
        // alone.
        log.Clear();
        map.PrintLevelFile();
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) lines.push_back(line.text);
        // One line is logged for each cell, holding just its level: 3, then -1 for the empty one.
        EXPECT_THAT(lines, ElementsAre("3", "-1"));
    }
}

}  // namespace
