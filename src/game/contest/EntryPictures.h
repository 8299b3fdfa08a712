#pragma once

#include <string>

/// The local copies of the entries' pictures, by their names in the images folder.
///
/// The player's own is kept from before the entry is sent until the file store has it, so that an entry
/// whose answer or upload was lost gets its picture the next time that it is seen.
namespace kestrapine::EntryPictures {

std::string NameOf(const std::string& lang, int contestNo, const std::string& entryKey);
std::string LocationOf(const std::string& name);
/// Every back end numbers its entries alike, so the copies of one are wrong for another.
void ForgetOtherBackEnds();

void KeepUnsent(const std::string& name, const std::string& bytes);
bool IsUnsent(const std::string& name);
void UploadIfUnsent(const std::string& name);
/// Here and in the file store.
void Delete(const std::string& name);

}  // namespace kestrapine::EntryPictures
