#pragma once

#include <optional>
#include <string>

#include "core/state/UserDataPayload.h"

// The web API's answer to a restore: with `status` true, `result` holds the user's two save records in the shapes
// of the local save.
namespace BackupRestoreDataAsset {

// The two records, in the shape the cloud keeps them.
using BackupRestoreDataResult = UserDataPayload;

// The request as the service saw it; not read.
struct BackupRestoreDataInput {
    std::string userId;
    std::string account;
    std::string password;
    std::string oldUserId;
};
template <class V>
void fields(V& v, BackupRestoreDataInput& r) {
    v("userId", r.userId);
    v("account", r.account);
    v("password", r.password);
    v("oldUserId", r.oldUserId);
}

struct BackupRestoreData {
    bool status = false;
    std::string created;
    std::string type;
    BackupRestoreDataResult result;
    BackupRestoreDataInput input;
};
template <class V>
void fields(V& v, BackupRestoreData& r) {
    v("status", r.status);
    v("created", r.created);
    v("type", r.type);
    v("result", r.result);
    v("input", r.input);
}

}  // namespace BackupRestoreDataAsset
