/*
 * Bakes a single model file into an existing folder of assets. Everything is read, checked and
 * built in memory first and written at the end, so an exception from the import leaves the folder
 * untouched. The item names come from the record that ImportModel has just made, since an outside
 * diorama describes no items itself.
 */
#include "bake/dioramas/OutsideModel.h"

#include "bake/dioramas/Catalogue.h"
#include "bake/dioramas/Importer.h"
#include "bake/frame/Disk.h"
#include "content/kit/ContentError.h"

namespace kestrapine::bake {
namespace {

/// The id is the diorama's name in every language.
void AddName(Json& localeData, const std::string& id) {
  Json& texts = localeData.at("stringList");
  Json row = texts.at(0);
  // The copied row supplies the columns. This loop fills the key column too, so the key must be
  // set after it: the id "Barn" gets "diorama.name.Barn".
  for (Json& column : row) column = id;
  row["stringKey"] = "diorama.name." + id;
  texts.push_back(std::move(row));
}

}  // namespace

void ImportOutsideModel(const std::filesystem::path& file, const std::filesystem::path& assets) {
  content::Diorama diorama(file.stem());
  content::Require(!diorama.id.starts_with('.'),
                   "{}: the file's stem is the diorama's id, and cannot start with a dot", file.string());
  diorama.hasOwnSurroundings = false;
  const std::string bytes = ReadFile(file);
  Json gameData = Json::parse(ReadFile(assets / "GameData.json"));
  Json localeData = Json::parse(ReadFile(assets / "LocaleData.json"));

  Studio studio;
  Outputs outputs = ImportModel(bytes, diorama, studio);
  const Json record = Json::parse(outputs.at(RecordFile(diorama.id)));
  std::vector<std::string> itemNames;
  for (const Json& item : record.at("items")) itemNames.push_back(item.at("itemName"));
  AddOutsideDiorama(gameData, diorama, itemNames);
  AddName(localeData, diorama.id);
  // The model is stored byte for byte as it was read, not written anew.
  outputs[ModelFile(diorama.id)] = bytes;
  outputs["LocaleData.json"] = localeData.dump(1);
  const std::string catalogue = gameData.dump(1);

  for (const auto& [path, content] : outputs) WriteIfChanged(assets / path, content);
  // Last, so that the game never lists a diorama whose files are not all there.
  WriteIfChanged(assets / "GameData.json", catalogue);
}

}  // namespace kestrapine::bake
