// Stands in for a platform: it signs in whoever asks, answers in the next frame, and stores nothing.
#pragma once

#include "engine/account/AccountService.h"

namespace Engine {

class LocalAccountService : public AccountService {
public:
    LocalAccountService(bool signedIn, int code) : complianceCode(code), signedIn_(signedIn) {}

    /// What every check is answered with.
    int complianceCode;

    void Init(const AccountOptions& options) override;
    AccountRequest CurrentAccount() override;
    AccountRequest Login(const std::vector<std::string>& scopes) override;
    void Logout() override { signedIn_ = false; }
    void StartCompliance(const std::string&) override { checking_ = true; }
    void ExitCompliance() override { checking_ = false; }
    void Update() override;

private:
    std::vector<std::shared_ptr<AccountReply>> pending_;
    bool signedIn_, initialised_ = false, checking_ = false;
};

} // namespace Engine
