/*
 * Writes small JSON scenes into a temporary folder, loads them into a test engine and checks the
 * objects, or the error message, that result. Probe is the component the scenes use: its described
 * fields receive the values, and its operations and Awake record that they ran. Load adds a scene
 * to the running engine, while Error expects the build to fail and returns its message. The tests
 * run from plain fields through references, includes and bindings to template copies, and end with
 * a scene switch that fails.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/OperationBinding.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "tests/support/Harness.hpp"

namespace {

// A plain record held in a list, with a reference inside it.
struct Entry {
  std::string name;
  // An entry that leaves volume out must still show this 1 after loading, so the default is part
  // of what the tests check.
  float volume = 1;
  eng::Ref<eng::GameObject> target;
  // Ties the JSON keys of a list entry to the members. A key not named here, such as "volum", is
  // reported as an unknown field.
  static void Describe(eng::RecordBuilder<Entry>& r) {
    r.Field("name", &Entry::name);
    r.Field("volume", &Entry::volume);
    r.Field("target", &Entry::target);
  }
};

// Scene files give the value as a number, so the order matters: 2 has to remain Fast.
enum class Mode { Off, Slow, Fast };

// Test component with fields of many kinds: numbers, text, a vector, lists, references to objects
// and to components, bindings, records and an enumeration. What happens to it is recorded in calls
// and awakeOrder, which are not described as fields, so a scene has no key for them.
class Probe : public eng::Component {
 public:
  int count = 0;
  float speed = 1;
  std::string label;
  glm::vec3 offset{0.0f};
  std::vector<std::string> names;
  eng::Ref<eng::GameObject> other;
  eng::Ref<Probe> peer;
  std::vector<eng::Ref<Probe>> peers;
  std::vector<eng::OperationBinding> onPoke;
  std::vector<Entry> entries;
  Mode mode = Mode::Off;
  std::vector<std::string> calls;
  // Static, so it gathers the Awake calls of several Probes in the order they come. It outlives a
  // test, and the fixture has to clear it.
  static inline std::vector<std::string> awakeOrder;

  // Runs the bindings in list order. This is how the tests fire operations that a scene file has
  // wired up.
  void Poke() {
    for (auto& b : onPoke) b.Invoke();
  }
  void Hello(std::string who) { calls.push_back("Hello " + who); }
  void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
  // Accepts null and records it as "none", so a binding whose object gives no Probe would show up
  // in calls and not crash the test.
  void Touch(Probe* p) { calls.push_back("Touch " + (p ? p->gameObject().name() : "none")); }

  // The strings are the names that scene files and error messages use, so the JSON in the tests
  // depends on them. Operations listed here can be named by a binding; "Jump" is not among them
  // and is refused.
  static void Describe(eng::TypeBuilder<Probe>& t) {
    t.Field("count", &Probe::count);
    t.Field("speed", &Probe::speed);
    t.Field("label", &Probe::label);
    t.Field("offset", &Probe::offset);
    t.Field("names", &Probe::names);
    t.Field("other", &Probe::other);
    t.Field("peer", &Probe::peer);
    t.Field("peers", &Probe::peers);
    t.Field("onPoke", &Probe::onPoke);
    t.Field("entries", &Probe::entries);
    t.Field("mode", &Probe::mode);
    t.Operation("Hello", &Probe::Hello);
    t.Operation("Count", &Probe::Count);
    t.Operation("Touch", &Probe::Touch);
    t.Operation("Poke", &Probe::Poke);
  }

 protected:
  void Awake() override { awakeOrder.push_back(gameObject().name()); }
};

// Shared by the plain tests and the table of error cases. Each test gets its own harness, whose
// temporary folder serves as the content root for the scene files.
class SceneFileTest : public ::testing::Test {
 protected:
  SceneFileTest() {
    // Has to happen before a scene is loaded, since the files name the component by the string
    // "Probe".
    eng::RegisterTypes<Probe>();
    Probe::awakeOrder.clear();
  }
  testing_support::Harness h;

  // Makes the parent folders first, so names such as "templates/item.json" work. The stream is a
  // temporary that closes at the end of the statement, so the text is on disk before the caller
  // loads it.
  void Write(const std::string& rel, const std::string& text) {
    auto p = h.tempDir() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // For files that must fail. It calls Build directly to get at the message, and also checks that
  // no root objects come back, so every use of it tests both.
  std::string Error(const std::string& file) {
    std::string error;
    auto roots = eng::SceneFile::Build(h.engine(), h.tempDir(), file, error);
    EXPECT_TRUE(roots.empty()) << "a failed build hands back nothing";
    return error;
  }
  bool Load(const std::string& file) { return eng::SceneFile::LoadAdditive(h.engine(), h.tempDir(), file); }
};

TEST_F(SceneFileTest, BuildsObjectsWithFieldsReferencesAndIncludes) {
  // The scene takes its list from here: "$file" names this file and "$key" the entry in it, so
  // names becomes a, b, c.
  Write("data.json", R"({"names": ["a", "b", "c"]})");
  Write("scene.json", R"({"objects": [
    {"name": "Root", "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
     "components": [{"type": "Probe", "count": 7, "speed": 2.5, "label": "hi", "offset": [1, 2, 3],
                     "names": {"$file": "data.json", "$key": "names"},
                     "other": "Root/Panel/Leaf", "peer": "Root/Panel", "peers": ["Root/Panel", "Root"]}],
     "children": [
       {"name": "Panel", "active": false, "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [10, 20]},
        "components": [{"type": "Probe"}],
        "children": [{"name": "Leaf", "tag": "Player"}]}
     ]}
  ]})");
  ASSERT_TRUE(Load("scene.json"));
  eng::GameObject* root = h.engine().Find("Root");
  ASSERT_NE(root, nullptr);
  auto* p = root->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 7);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(p->other.get(), h.engine().Find("Root/Panel/Leaf"));
  EXPECT_EQ(p->other->tag(), "Player");
  // The path names an object, but the field refers to a component, so the loader has to look up
  // the Probe on Root/Panel.
  EXPECT_EQ(p->peer.get(), h.engine().Find("Root/Panel")->GetComponent<Probe>());
  ASSERT_EQ(p->peers.size(), 2u);
  // The second path is the object that holds the list, so a reference may point back to its own
  // component.
  EXPECT_EQ(p->peers[1].get(), p);
  EXPECT_EQ(root->transform().localPosition(), glm::vec3(1, 2, 3));
  eng::GameObject* panel = h.engine().Find("Root/Panel");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(panel->transform().isRect());
  // Panel is inactive and its Probe does not wake, which leaves Root as the one name in the list.
  EXPECT_EQ(Probe::awakeOrder, (std::vector<std::string>{"Root"}))
      << "fields are set before Awake; hidden wait";
}

TEST_F(SceneFileTest, ReadsRecordListsEnumerationsAndNullReferences) {
  // The enumeration is given as the number 2, one reference is an explicit null, and the second
  // record sets nothing but its name.
  Write("scene.json", R"({"objects": [{"name": "Root", "children": [{"name": "Leaf"}],
     "components": [{"type": "Probe", "mode": 2, "other": null,
                     "entries": [{"name": "tap", "volume": 0.5, "target": "Root/Leaf"}, {"name": "pop"}]}]}]})");
  ASSERT_TRUE(Load("scene.json"));
  auto* p = h.engine().Find("Root")->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->mode, Mode::Fast);
  EXPECT_FALSE(p->other);
  ASSERT_EQ(p->entries.size(), 2u);
  EXPECT_EQ(p->entries[0].name, "tap");
  EXPECT_FLOAT_EQ(p->entries[0].volume, 0.5f);
  EXPECT_EQ(p->entries[0].target.get(), h.engine().Find("Root/Leaf"));
  EXPECT_EQ(p->entries[1].name, "pop");
  EXPECT_FLOAT_EQ(p->entries[1].volume, 1.0f) << "a field the file leaves out keeps its default";
  EXPECT_FALSE(p->entries[1].target);
}

// One broken scene and a piece of the message it must give. The text in what also becomes the
// test's name, so it must differ from the others even after punctuation and spaces turn into
// underscores.
struct BadCase {
  const char* what;
  const char* scene;
  const char* expected;
  // GoogleTest finds this by argument lookup and prints the short description in place of the raw
  // bytes of the struct.
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }
};

// Takes the fixture's helpers and adds the parameter, so each BadCase runs as a separate test with
// a fresh engine and folder.
class SceneFileErrorTest : public SceneFileTest, public ::testing::WithParamInterface<BadCase> {};

// Looks for the expected text anywhere in the message, so a case may give the whole path down to
// the field or just the part that matters.
TEST_P(SceneFileErrorTest, ErrorNamesFileObjectPathAndField) {
  Write("bad.json", GetParam().scene);
  std::string error = Error("bad.json");
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// The number cases sit just or far outside a type's range: 3000000000 is above the int limit of
// 2147483647, 1e39 is above the float limit of about 3.4e38, and 1e400 does not even fit a double,
// so it already fails as JSON. Out-of-range values must be errors, not wrapped or infinite
// numbers. Misspelt keys such as "cuont" are the unknown fields under test.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrorTest,
    ::testing::Values(
        BadCase{"unknown field", R"({"objects": [{"name": "A", "children": [{"name": "B",
                  "components": [{"type": "Probe", "cuont": 1}]}]}]})",
                "bad.json: A/B: Probe.cuont: unknown field"},
        BadCase{"bad reference",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "A/Nope"}]}]})",
                "bad.json: A: Probe.other: reference \"A/Nope\" finds no object"},
        BadCase{
            "reference without the component",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": "B"}]}, {"name": "B"}]})",
            "bad.json: A: Probe.peer: reference \"B\" has no component Probe"},
        BadCase{"unknown operation", R"({"objects": [{"name": "A", "components": [{"type": "Probe",
                  "onPoke": [{"target": "A", "component": "Probe", "operation": "Jump"}]}]}]})",
                "bad.json: A: Probe.onPoke: unknown operation \"Jump\" of Probe"},
        BadCase{"argument of the wrong kind", R"({"objects": [{"name": "A", "components": [{"type": "Probe",
                  "onPoke": [{"target": "A", "component": "Probe", "operation": "Count", "arg": {"string": "x"}}]}]}]})",
                "takes int, the binding gives string"},
        BadCase{"wrong value type",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "7"}]}]})",
                "bad.json: A: Probe.count: expected an integer, found a string"},
        BadCase{"list given a number",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "names": 3}]}]})",
                "bad.json: A: Probe.names: expected a list, found an integer"},
        BadCase{"reference given a number",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": 3}]}]})",
                "bad.json: A: Probe.other: expected a scene path, found an integer"},
        BadCase{"record given a string",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "entries": ["tap"]}]}]})",
                "bad.json: A: Probe.entries: expected an object, found a string"},
        BadCase{"record with an unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe",
                  "entries": [{"name": "tap", "volum": 2}]}]}]})",
                "bad.json: A: Probe.entries: unknown field \"volum\""},
        BadCase{"bad reference in a record", R"({"objects": [{"name": "A", "components": [{"type": "Probe",
                  "entries": [{"target": "A/Nope"}]}]}]})",
                "bad.json: A: Probe.entries: reference \"A/Nope\" finds no object"},
        BadCase{"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "bad.json: A: unknown component type \"Nope\""},
        BadCase{"missing template", R"({"objects": [{"template": "templates/none.json"}]})",
                "template \"templates/none.json\": cannot read the file"},
        BadCase{"not JSON", "{ objects: ", "bad.json: not valid JSON"},
        BadCase{"name a number", R"({"objects": [{"name": 5}]})",
                "bad.json: \"name\" must be a string, found an integer"},
        BadCase{"name null", R"({"objects": [{"name": "A", "children": [{"name": null}]}]})",
                "bad.json: A: \"name\" must be a string, found null"},
        BadCase{"name a list", R"({"objects": [{"name": [1]}]})", "\"name\" must be a string, found a list"},
        BadCase{"number beyond a double",
                R"({"objects": [{"name": "A", "transform": {"position": [1e400, 0]}}]})",
                "bad.json: not valid JSON"},
        BadCase{"integer beyond int",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 3000000000}]}]})",
                "bad.json: A: Probe.count: expected an integer, found a number that is not a whole number"},
        BadCase{"whole number beyond int",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1e300}]}]})",
                "bad.json: A: Probe.count: expected an integer, found a number that is not a whole number"},
        BadCase{"number beyond a float",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": -1e300}]}]})",
                "bad.json: A: Probe.speed: expected a number, found one beyond the range of a float"},
        BadCase{"vector beyond a float", R"({"objects": [{"name": "A", "rect": {"sizeDelta": [1, 1e39]}}]})",
                "bad.json: A: rect.sizeDelta: expected numbers in the list, found one beyond the range of a "
                "float"},
        BadCase{
            "binding int beyond int", R"({"objects": [{"name": "A", "components": [{"type": "Probe",
                  "onPoke": [{"target": "A", "component": "Probe", "operation": "Count", "arg": {"int": 99999999999}}]}]}]})",
            "bad.json: A: Probe.onPoke: \"arg\" has an unknown kind \"int\" or a value of the wrong type"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "name a list"
      // becomes name_a_list. The cast is needed because isalnum is undefined for negative char
      // values.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

// A content path that is a folder fails the load with a reason, wherever it is named.
TEST_F(SceneFileTest, FoldersInPlaceOfContentFilesAreErrors) {
  // Folders with names ending in .json, so the name alone does not give them away. They are then
  // named in three ways: as the scene itself, as a template and as an include.
  std::filesystem::create_directories(h.tempDir() / "folder.json");
  std::filesystem::create_directories(h.tempDir() / "templates" / "dir.json");
  EXPECT_EQ(Error("folder.json"), "folder.json: is a folder, not a file");
  Write("t.json", R"({"objects": [{"template": "templates/dir.json"}]})");
  EXPECT_NE(Error("t.json").find("template \"templates/dir.json\": is a folder, not a file"),
            std::string::npos);
  Write("i.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe",
      "names": {"$file": "folder.json", "$key": "names"}}]}]})");
  EXPECT_NE(Error("i.json").find("include \"folder.json\": is a folder, not a file"), std::string::npos);
}

// Nesting is capped, so a deep file is an error and not a stack overflow; the cap leaves room for
// far deeper scenes than the shipped ones.
TEST_F(SceneFileTest, DeepNestingIsAnErrorNotACrash) {
  // Opens depth objects, each inside the children of the one before, then closes them all. A depth
  // of 2 gives one root n with a single child n, whose own children list is empty.
  auto nested = [](int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
  };
  // 30000 is far above the cap of 128 and 100 is below it, so the pair checks both that the cap
  // acts and that it does not refuse moderate depth.
  Write("deep.json", nested(30000));
  EXPECT_NE(Error("deep.json").find("objects nest deeper than 128 levels"), std::string::npos);
  Write("fine.json", nested(100));
  EXPECT_TRUE(Load("fine.json"));
}

TEST_F(SceneFileTest, RectanglesSitOnTheirAnchors) {
  // A parent with its pivot at the bottom, and a child stretched over it.
  Write("scene.json", R"({"objects": [{"name": "Box", "rect": {"pivot": [0.5, 0], "sizeDelta": [640, 1320]},
      "children": [{"name": "Fill", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0]}}]}]})");
  ASSERT_TRUE(Load("scene.json"));
  eng::Rect box = h.engine().Find("Box")->transform().worldRect();
  eng::Rect fill = h.engine().Find("Box/Fill")->transform().worldRect();
  // With anchors from corner to corner and no extra size, Fill must cover Box exactly. Treating
  // Box's pivot as its centre would put Fill 660 too low, half of the height 1320.
  EXPECT_FLOAT_EQ(fill.x, box.x);
  EXPECT_FLOAT_EQ(fill.y, box.y);
  EXPECT_FLOAT_EQ(fill.height, 1320);
}

// Covers a string, an int and an object as argument. The middle binding targets B although the
// list belongs to A, so its call must be recorded on B.
TEST_F(SceneFileTest, BindingsCallOperationsWithArguments) {
  Write("scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPoke": [
      {"target": "A", "component": "Probe", "operation": "Hello", "arg": {"string": "world"}},
      {"target": "B", "component": "Probe", "operation": "Count", "arg": {"int": 3}},
      {"target": "A", "component": "Probe", "operation": "Touch", "arg": {"object": "B"}}]}]},
    {"name": "B", "components": [{"type": "Probe"}]}]})");
  ASSERT_TRUE(Load("scene.json"));
  auto* a = h.engine().Find("A")->GetComponent<Probe>();
  auto* b = h.engine().Find("B")->GetComponent<Probe>();
  a->Poke();
  // Touch takes a Probe pointer while the file names the object "B", so the argument has been
  // turned into B's Probe. The two calls stand in the order of the bindings.
  EXPECT_EQ(a->calls, (std::vector<std::string>{"Hello world", "Touch B"}));
  EXPECT_EQ(b->calls, (std::vector<std::string>{"Count 3"}));
}

TEST_F(SceneFileTest, TemplatesGiveIndependentCopiesWhoseReferencesPointIntoThemselves) {
  // Paths inside the template start at its own root name, Item. They must still resolve after a
  // copy has been renamed, so "Item/Label" becomes List/First/Label in one copy and
  // List/Second/Label in the other.
  Write("templates/item.json", R"({"object": {"name": "Item", "components": [{"type": "Probe", "count": 1,
      "peer": "Item/Label", "onPoke": [{"target": "Item", "component": "Probe", "operation": "Touch", "arg": {"object": "Item/Label"}}]}],
      "children": [{"name": "Label", "components": [{"type": "Probe"}]}]}})");
  Write("scene.json", R"({"objects": [{"name": "List", "children": [
      {"template": "templates/item.json", "name": "First"},
      {"template": "templates/item.json", "name": "Second", "components": [{"type": "Probe", "count": 2}]}]}]})");
  ASSERT_TRUE(Load("scene.json"));
  auto* first = h.engine().Find("List/First")->GetComponent<Probe>();
  auto* second = h.engine().Find("List/Second")->GetComponent<Probe>();
  EXPECT_EQ(first->count, 1);
  // The scene's Probe entry changes the count of the Probe that came with the template. The peer
  // and binding it does not mention stay as the template has them, as the checks below show.
  EXPECT_EQ(second->count, 2);
  EXPECT_EQ(first->peer->gameObject().Path(), "List/First/Label");
  EXPECT_EQ(second->peer->gameObject().Path(), "List/Second/Label");
  second->Poke();
  EXPECT_EQ(second->calls, (std::vector<std::string>{"Touch Label"}));
  // Second's binding must reach second alone; had the copies shared a target, the call would
  // appear here.
  EXPECT_TRUE(first->calls.empty());

  // Copies made at run time from a copy keep pointing into themselves too.
  eng::GameObject* third = h.engine().Instantiate(second->gameObject(), h.engine().Find("List"));
  // Compares the parent by pointer, not by path, so the check does not depend on what the new copy
  // is called.
  EXPECT_EQ(third->GetComponent<Probe>()->peer->gameObject().parent(), third);
  EXPECT_EQ(third->GetComponent<Probe>()->count, 2);
}

TEST_F(SceneFileTest, ACopyEntryCanSetAComponentBelowTheCopyWithTheFilesOwnPaths) {
  Write("templates/screen.json", R"({"object": {"name": "Screen",
      "children": [{"name": "Ok", "components": [{"type": "Probe", "count": 1}]}]}})");
  // Two kinds of path meet in one entry: "object" is looked up below the copy and picks the Probe
  // on Ok, while "other" is a path in scene.json, where Wardrobe stands beside the copy.
  Write("scene.json", R"({"objects": [{"name": "Wardrobe"},
      {"template": "templates/screen.json", "components": [
        {"type": "Probe", "object": "Ok", "count": 5, "other": "Wardrobe"}]}]})");
  ASSERT_TRUE(Load("scene.json"));
  ASSERT_NE(h.engine().Find("screen/Ok"), nullptr) << "a copy without a name is named after its file";
  auto* ok = h.engine().Find("screen/Ok")->GetComponent<Probe>();
  EXPECT_EQ(ok->count, 5);
  EXPECT_EQ(ok->other.get(), h.engine().Find("Wardrobe")) << "a path of the file that holds the copy";
  // Guards against the entry being applied to the copy's root, which would leave Ok at count 1 and
  // put a second Probe on screen.
  EXPECT_EQ(h.engine().Find("screen")->GetComponent<Probe>(), nullptr) << "nothing added to the copy itself";

  Write("bad1.json", R"({"objects": [{"template": "templates/screen.json", "components": [
        {"type": "Probe", "object": "Nope", "count": 5}]}]})");
  EXPECT_NE(Error("bad1.json").find("\"object\" of a Probe entry finds no object below the copy"),
            std::string::npos);
  // Plain is written out in the scene and is not a template copy, so its entry may not carry
  // "object".
  Write("bad2.json", R"({"objects": [{"template": "templates/screen.json", "components": [
        {"type": "Probe", "object": "", "count": 5}]}, {"name": "Plain", "components": [
        {"type": "Probe", "object": "X"}]}]})");
  EXPECT_NE(Error("bad2.json").find("\"object\" is only for entries on a template copy"), std::string::npos);
}

TEST_F(SceneFileTest, FailedSceneLoadKeepsTheRunningScene) {
  Write("good.json", R"({"objects": [{"name": "Good", "components": [{"type": "Probe"}]}]})");
  Write("bad.json",
        R"({"objects": [{"name": "Bad", "components": [{"type": "Probe", "peer": "Nowhere"}]}]})");
  // Both scenes are only registered here, under the numbers 0 and 1. LoadScene asks for one, and
  // the test steps the engine before it looks at the result.
  h.engine().RegisterScene(0, eng::SceneFile::Loader(h.tempDir(), "good.json"));
  h.engine().RegisterScene(1, eng::SceneFile::Loader(h.tempDir(), "bad.json"));
  h.engine().LoadScene(0);
  h.Step();
  h.engine().LoadScene(1);
  h.Step();
  // The new scene has to be built successfully before the old one is given up; in the other order,
  // a bad file would leave the engine with no scene at all.
  EXPECT_NE(h.engine().Find("Good"), nullptr);
  EXPECT_EQ(h.engine().Find("Bad"), nullptr);
  // Bad has an active Probe, yet it must not wake, because its reference fails before the scene is
  // taken into use.
  EXPECT_EQ(Probe::awakeOrder, (std::vector<std::string>{"Good"}));
  // The log carries the loader's own message behind the scene number, so the file, object and
  // field remain visible when a switch fails.
  EXPECT_TRUE(h.log().Contains(
      "Scene 1 failed to load: bad.json: Bad: Probe.peer: reference \"Nowhere\" finds no object"));
}

}  // namespace
