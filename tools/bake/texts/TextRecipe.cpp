/*
 * Plans a single step that gathers every file under the texts folder into one TextTable and writes
 * it as LocaleData.json. One table for all files lets it find keys repeated between them.
 */
#include "bake/frame/Disk.h"
#include "bake/frame/Plan.h"
#include "bake/texts/TextTable.h"

namespace kestrapine::bake {

namespace {

const Recipe recipe([](Plan& plan) {
  plan.Add({"texts", plan.Sources({"content/texts", "tools/bake/texts"}),
            [folder = plan.root / "content/texts"](Outputs& outputs) {
              TextTable table;
              for (const auto& file : FilesUnder(folder))
                table.Add(file.lexically_relative(folder), ReadFile(file));
              outputs["LocaleData.json"] = table.ToLocaleData();
            }});
});

}  // namespace

}  // namespace kestrapine::bake
