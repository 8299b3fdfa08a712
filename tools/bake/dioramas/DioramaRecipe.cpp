/*
 * Adds the diorama steps to the baking plan: the default surroundings, a model and an import for
 * each exhibit, and the game data. A model step writes the file that the import step of the same
 * ID reads back from the assets folder, so the import names that file among its baked inputs. The
 * steps that draw share one Studio.
 */
#include "bake/dioramas/Assembler.h"
#include "bake/dioramas/Catalogue.h"
#include "bake/dioramas/GltfWriter.h"
#include "bake/dioramas/Icons.h"
#include "bake/dioramas/Importer.h"
#include "bake/dioramas/ModelChecks.h"
#include "bake/dioramas/Surroundings.h"
#include "bake/frame/Disk.h"
#include "bake/frame/Plan.h"
#include "content/kit/ContentError.h"
#include "content/kit/Exhibit.h"

namespace kestrapine::bake {
namespace {

using content::Diorama;
using content::Exhibit;

void BakeModel(const Diorama& diorama, Outputs& outputs) {
  outputs[ModelFile(diorama.id)] = GltfWriter::Write(*Assemble(diorama));
  if (diorama.hasOwnSurroundings) AddSurroundings(diorama, outputs);
}

void BakeImport(const Diorama& diorama, const std::filesystem::path& assets, Studio& studio,
                Outputs& outputs) {
  // The flicker check works on a newly assembled tree, not on the baked file, and comes before the
  // slow import.
  Refuse(FindFlicker(Survey(*Assemble(diorama), diorama)));
  // Replaces all outputs, so the light icon must be added after it.
  outputs = ImportModel(ReadFile(assets / ModelFile(diorama.id)), diorama, studio);
  if (diorama.hasOwnSurroundings) AddLightIcon(diorama, studio, outputs);
}

void BakeGameData(const std::filesystem::path& tables, Outputs& outputs) {
  Json gameData = Json::object();
  // Merges by top-level key, so when two files hold the same key the later one wins whole.
  // AddCatalogue has to follow, because it starts its own lists afresh.
  for (const auto& file : FilesUnder(tables)) gameData.update(Json::parse(ReadFile(file)));
  std::vector<const Diorama*> dioramas;
  for (const std::string& id : Exhibit::Ids()) dioramas.push_back(&Exhibit::Get(id));
  AddCatalogue(gameData, dioramas);
  // The tables are checked before the output is set, and only after the catalogue's rows are in,
  // as the checks read both.
  Refuse(FindTableFaults(gameData));
  outputs["GameData.json"] = gameData.dump(1);
}

// Modelling is quick, and is redone whenever the baker changes. Importing is slow, and is redone only when
// that gave a different model, or when the code that checks and draws it has changed.
const Recipe recipe([](Plan& plan) {
  // The steps outlive this function, so they hold the studio through a shared pointer and copy the
  // paths and IDs they need.
  const auto studio = std::make_shared<Studio>();
  const Fingerprint importer =
      plan.Sources({"tools/bake/dioramas", "content/kit/Diorama.h", "src/engine/render"});
  plan.Add({.name = "default surroundings",
            .inputs = importer,
            .make =
                [studio](Outputs& outputs) {
                  AddSurroundings(DefaultSurroundings(), outputs);
                  AddLightIcon(DefaultSurroundings(), *studio, outputs);
                },
            .usesEngine = true});
  for (const std::string& id : Exhibit::Ids()) {
    plan.Add({.name = "model " + id,
              .inputs = Plan::Program(),
              .make = [id](Outputs& outputs) { BakeModel(Exhibit::Get(id), outputs); },
              .usesEngine = true});
    plan.Add({.name = "import " + id,
              .inputs = plan.Sources({"content/dioramas/" + id + ".cpp"}).Add(importer.Hex()),
              .make = [id, studio, assets = plan.assets](
                          Outputs& outputs) { BakeImport(Exhibit::Get(id), assets, *studio, outputs); },
              .usesEngine = true,
              .bakedInputs = {ModelFile(id)}});
  }
  const std::filesystem::path tables = plan.root / "content/tables";
  plan.Add({.name = "game data",
            .inputs = Plan::Program().AddFiles(tables),
            .make = [tables](Outputs& outputs) { BakeGameData(tables, outputs); },
            .usesEngine = true});
});

}  // namespace
}  // namespace kestrapine::bake
