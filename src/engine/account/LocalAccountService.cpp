/*
 * Queues account requests and answers them all in the next `Update`, from the state at that moment
 * rather than at the time of asking. Without both an identifier and a token from `Init`, they
 * fail.
 */
#include "engine/account/LocalAccountService.h"

namespace Engine {

void LocalAccountService::Init(const AccountOptions& options) {
    initialised_ = !options.clientId.empty() && !options.clientToken.empty();
}

AccountRequest LocalAccountService::CurrentAccount() {
    return pending_.emplace_back(std::make_shared<AccountReply>());
}

AccountRequest LocalAccountService::Login(const std::vector<std::string>&) {
    signedIn_ |= initialised_;
    return CurrentAccount();
}

void LocalAccountService::Update() {
    for (const auto& reply : std::exchange(pending_, {})) {
        reply->status = initialised_ ? AccountReply::Status::Done : AccountReply::Status::Failed;
        if (!initialised_)
            reply->error = "the account service has no client identifier and token";
        else if (signedIn_)
            reply->account = Account{.unionId = "local", .name = "Farmer"};
    }
    // Cleared before the event is raised, so a check that a listener starts is kept for the next
    // `Update`.
    if (std::exchange(checking_, false))
        complianceResult.Raise(complianceCode, {});
}

} // namespace Engine
