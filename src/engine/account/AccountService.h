// The platform's accounts, and its check of who may play and for how long. Answers come later, on the main thread.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/scene/Routine.h"

#include <optional>
#include <string>

namespace Engine {

struct Account {
    std::string unionId, name;
};

struct AccountReply {
    enum class Status { Pending, Done, Cancelled, Failed };

    Status status = Status::Pending;
    /// Empty also when the request went well and nobody is signed in.
    std::optional<Account> account;
    std::string error;
};

/// Filled in when the answer comes.
using AccountRequest = std::shared_ptr<const AccountReply>;

inline Routine Answered(AccountRequest request) {
    while (request->status == AccountReply::Status::Pending)
        co_await Wait::Frame();
}

struct AccountOptions {
    /// Issued by the platform, and never to be logged.
    std::string clientId, clientToken;
    bool logging = false;
    std::string region, language;

    bool showsSwitchAccount = false;
    bool usesAgeRanges = false;
};

class AccountService : public Service<AccountService> {
public:
    virtual ~AccountService() = default;

    /// A result code and a message. Besides answering a check, it may come at any time during play.
    Event<int, const std::string&> complianceResult;
    /// Whatever the game keeps about its session. It is held here so that it ends with the service.
    std::unique_ptr<Tracked> client;

    /// Comes before everything else.
    virtual void Init(const AccountOptions& options) = 0;
    virtual AccountRequest CurrentAccount() = 0;
    virtual AccountRequest Login(const std::vector<std::string>& scopes) = 0;
    virtual void Logout() = 0;

    virtual void StartCompliance(const std::string& userIdentifier) = 0;
    virtual void ExitCompliance() = 0;

    /// Once a frame: delivers the answers that have come.
    virtual void Update() = 0;
};

} // namespace Engine
