/*
 * Runs tools/check-awaits.pl on small made-up sources and compares its exit code and what it
 * prints. CheckRoutine wraps a body in a routine, writes it beside a header in a fresh folder and
 * starts the script on that folder, so no case sees the declarations of another. One test expects
 * a refusal that gives the place, the fault and the advice, and the other expects success in
 * silence.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "tests/bake/BuildFolders.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {

namespace {

/// What the check says of a routine whose body is `body`, beside a header that declares `declared`.
ChildProcess::Outcome CheckRoutine(const std::string& body, const std::string& declared = "") {
  // Has to outlive the run below, since its destructor deletes the sources. The return value is
  // made before that happens.
  const TempFolder folder;
  std::ofstream(folder / "Walk.cpp") << "Routine Walk() {\n" << body << "\n}\n";
  std::ofstream(folder / "Walk.h") << declared;
  return ChildProcess::Run(
      {(bake::RepositoryFolder() / "tools/check-awaits.pl").string(), folder.Path().string()});
}

TEST(CheckAwaits, RefusesWhatTheCompilerDestroysTwice) {
  static constexpr const char* nameItFirst = "Name it in a statement of its own before the wait";
  // The place and the fault are matched as one piece of text, "where: fault", while the advice may
  // stand anywhere in the output. A row that leaves out the last two fields gets an empty header
  // and the usual advice.
  struct Case {
    const char* body;
    const char* where;
    const char* fault;
    const char* declared = "";
    const char* advice = nameItFirst;
  };
  const Case cases[] = {
      {"co_await Until([name] { return name.empty(); });", "Walk.cpp:2", "a lambda that owns its captures"},
      {"co_await Until([held = std::move(target)] { return !held; });", "Walk.cpp:2", "a lambda that owns"},
      {"co_await Until([=] { return !target; });", "Walk.cpp:2", "a lambda that owns"},
      {"co_await Until([this, name] { return name == title; });", "Walk.cpp:2", "a lambda that owns"},
      {"Use([name] { return name; }, co_await task);", "Walk.cpp:2", "a lambda that owns"},
      {"co_await Agg{owned};", "Walk.cpp:2", "a braced value"},
      {"co_await Ask({.orderChild = \"u\", .start = x});", "Walk.cpp:2", "a braced value"},
      {"Use({.start = x}, co_await task);", "Walk.cpp:2", "a braced value"},
      {"const Query query{.start = co_await task};", "Walk.cpp:2", "a braced value"},
      {"const Rows rows = co_await Database::Read(\n    Query{\n        .orderChild = \"score\",\n"
       "        .start = last});",
       "Walk.cpp:3", "a braced value"},
      {"if (ready) co_await Agg{owned};", "Walk.cpp:2", "a braced value"},
      {"if (ready && [name] { return name.empty(); }()) co_await NextFrame();", "Walk.cpp:2",
       "a lambda that owns"},
      {"for (const Row& row : co_await Read({.limit = 10})) {\n  Show(row);\n}", "Walk.cpp:2",
       "a braced value"},
      {"Start([](Walker& walker) -> Routine {\n  co_await Agg{owned};\n}(*this));", "Walk.cpp:3",
       "a braced value"},
      {"#if FAST\nco_await NextFrame();\n#else\nco_await Agg{owned};\n#endif", "Walk.cpp:5",
       "a braced value"},
      // What the statement builds unseen, declared in another file.
      {"co_await Ask();", "Walk.cpp:2", "a call of Ask, whose default argument is braced",
       "struct Query {\n  std::string order;\n};\nReady Ask(Query query = {\"u\"});"},
      {"Use(Show(), co_await task);", "Walk.cpp:2", "a call of Show, whose default argument is braced",
       "struct Style {\n  std::string font;\n};\nvoid Show(int size, const Style& style = {});"},
      {"co_await Ask(QUERY(x));", "Walk.cpp:2", "the macro QUERY, which builds a braced value",
       "#define QUERY(x) \\\n  Query { \"u\", x }"},
      {"co_await Ask(\n    Query(\"u\", x));", "Walk.cpp:3", "Query built with parentheses, an aggregate",
       "struct Query {\n  std::string order;\n  Ref<Node> start;\n};"},
      // What the check cannot follow at all.
      {"WAIT(query);", "Walk.h:1", "the macro WAIT holds co_await", "#define WAIT(query) co_await Ask(query)",
       "Write the wait out"},
      {"Start([name]() -> Routine {\n  co_await NextFrame();\n  Use(name);\n}());", "Walk.cpp:2",
       "a coroutine lambda with captures, called where it stands", "", "Pass what it needs as parameters"},
      {"Start([this]() -> Routine {\n  co_await NextFrame();\n  Use(title);\n}());", "Walk.cpp:2",
       "a coroutine lambda with captures, called where it stands", "", "Pass what it needs as parameters"},
  };
  for (const Case& fault : cases) {
    // Adds the body to a failure message, as the expectations below are the same for each row.
    SCOPED_TRACE(fault.body);
    const ChildProcess::Outcome outcome = CheckRoutine(fault.body, fault.declared);
    EXPECT_EQ(outcome.exitCode, 1);
    // Only a part has to match, so a row may cut the wording short: "a lambda that owns" also
    // matches "a lambda that owns its captures".
    EXPECT_THAT(outcome.output, testing::HasSubstr(fmt::format("{}: {}", fault.where, fault.fault)));
    EXPECT_THAT(outcome.output, testing::HasSubstr(fault.advice));
  }
}

TEST(CheckAwaits, AllowsWhatIsNamedFirstOrOwnsNothing) {
  // CheckRoutine adds a closing brace after the body. The bodies that begin with a brace use this:
  // they end Walk at once, declare things at file level and leave their last function open for the
  // added brace. The body with #if, #elif and #else opens a brace in each of three branches but
  // closes it once, so it passes only if the branches are not added up.
  const char* const bodies[] = {
      "const auto isGone = [target] { return !target; };\nco_await Until(isGone);",
      "const Query query{.orderChild = \"u\", .start = x};\nconst Rows rows = co_await Ask(query);",
      "co_await Until([] { return ready; });\nco_await Until([this] { return !message; });\n"
      "co_await Until([&] { return count > 2; });\nco_await Until([&count, this] { return count > limit; });",
      "co_await Until([this] { return Check(Query{.start = x}); });",
      "co_await Say(\"{ [name] }\");  // Agg{owned}\nco_await Say(R\"({\n[name])\");\n/* [=] { */",
      "if (ready) {\n  co_await NextFrame();\n} else {\n  Use(Query{x});\n}\nswitch (step) {\n"
      "  case 1: {\n    co_await NextFrame();\n  }\n}",
      "const auto& [key, value] = co_await Read(Items()[index]);\n"
      "[[maybe_unused]] const int count = co_await Count(rows[0]);",
      "}\nstruct Walker : Component {\n  std::string name{\"a\"};\n  Routine Walk() {\n    co_await "
      "Ask(query);\n"
      "    Use(Query{x});\n  }\n};\nWalker::Walker() : name{\"b\"} {}\n"
      "auto Later() -> Routine {\n  co_await Ask(query);\n  Use(Query{x});",
      "}\nstruct Walker {\n  Routine Kept() const& {\n    co_await Ask(query);\n  }\n  Routine Moved() && {\n"
      "    co_await Ask(query);\n  }\n  template <class T>\n  Routine Of() requires Plain<T> {\n"
      "    co_await Ask(query);\n  }\n};\nvoid Rest() {",
      "#if FAST\nif (ready) {\n#elif SLOW\nif (ready && late) {\n#else\nif (ready && armed) {\n#endif\n"
      "  co_await NextFrame();\n}",
      // A default argument or a value in parentheses whose type has a constructor is safe, and so are an
      // aggregate with nothing in it and a macro that builds nothing; a routine keeps what it is passed.
      "co_await Wait();\nco_await Sleep(LATER);\nco_await Ask(Named(\"u\"));\nco_await Ask(Query());\n"
      "Start([](std::string kept) -> Routine {\n  co_await NextFrame();\n  Use(kept);\n}(name));",
  };
  // All bodies share this header. Query is an aggregate, while Named has a constructor, which is
  // why the braced default of Wait passes here and the braced Query default of Ask is refused in
  // the test above.
  const char* const declared =
      "struct Query {\n  std::string order;\n};\n"
      "struct Named {\n  Named(std::string name);\n  std::string name;\n};\n"
      "Ready Wait(const Callback<>& done = {}, Named named = {\"u\"});\n#define LATER 2\n";
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    const ChildProcess::Outcome outcome = CheckRoutine(body, declared);
    EXPECT_EQ(outcome.exitCode, 0);
    // Both streams must be empty, so a remark printed beside exit code 0 fails the test too.
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.errors, "");
  }
}

}  // namespace

}  // namespace kestrapine
