/*
 * Writes small definition files into a scratch folder and loads them through an asset store, to
 * check references between files and the wording of errors. Link is the one class registered; its
 * Read resolves the next link through the store, so loading one file can pull in others.
 */
#include "engine/assets/AssetStore.h"

#include "support/Environment.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace Testing;

struct Link : Definition {
    int weight = 1;
    Link* next = nullptr;

    void Read(const Json& json) override {
        json.Read("weight", weight);
        // Only the address is kept here. In a ring the other link may not have been read yet, so
        // its fields must not be used.
        if (json.Has("next"))
            next = &AssetStore::Get().Resolve<Link>(json["next"]);
    }
};

struct AssetStoreTest : testing::Test {
    ScratchFolder folder;
    AssetStore store{folder.Path()};

    AssetStoreTest() { store.RegisterClass<Link>("Link"); }
};

TEST_F(AssetStoreTest, ALabelLoadsDefinitionsThatReferToEachOther) {
    folder.Write("Ring/a.asset", R"({"class": "Link", "next": "Ring/deep/b.asset"})");
    folder.Write("Ring/deep/b.asset", R"({"class": "Link", "weight": 5, "next": "Ring/a.asset"})");
    const auto links = store.LoadLabel<Link>("Ring");
    // The label is a folder and takes in its subfolders; the links come in the order of their
    // paths, a before deep/b.
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0]->next->weight, 5);
    EXPECT_EQ(links[1]->next, links[0]);
    EXPECT_EQ(links[1]->Name(), "b");
}

// A message gives the file, then the field, then the reason. For a missing reference it names both
// the file that refers and the one that is gone.
TEST_F(AssetStoreTest, BadFilesAreNamedWithTheirField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"class": )", "x.asset: not valid JSON"},
        {std::string(100000, '['), "x.asset: nested too deeply"},
        {"[]", "x.asset: the document: must be an object"},
        {"{}", "x.asset: class: is missing"},
        {R"({"class": "Rope"})", "x.asset: class: there is no class \"Rope\""},
        {R"({"class": "Link", "weight": 1.5})", "x.asset: weight: must be a whole number"},
        {R"({"class": "Link", "weight": 1e12})", "x.asset: weight: is out of range"},
        {R"({"class": "Link", "next": "gone.asset"})", "x.asset: next: gone.asset: no such asset"},
        {R"({"class": "Link", "next": "a/../../x.asset"})", "cannot leave the asset folder"},
        {R"({"class": "Link", "next": "/etc/passwd"})", "cannot leave the asset folder"},
    };
    for (const auto& [text, message] : cases) {
        // The same name serves for each case, which works because a failed load leaves nothing
        // behind to be returned next time.
        folder.Write("x.asset", text);
        EXPECT_THAT(ErrorOf([&] { store.Load<Link>("x.asset"); }), testing::HasSubstr(message));
    }
}

} // namespace
} // namespace Engine
