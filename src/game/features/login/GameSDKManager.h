// The game's side of the account service: sets it up once, and acts on the results of the compliance check.
#pragma once

#include "engine/account/AccountService.h"

/// The result codes of the compliance check.
namespace Compliance {
constexpr int kPassed = 500, kExited = 1000, kSwitchAccount = 1001, kOutOfHours = 1030, kOutOfTime = 1050,
              kAgeRestricted = 1100, kRequestFailed = 1200, kWindowClosed = 9002;
} // namespace Compliance

class IComplianceListener {
public:
    /// `type` is one of the manager's `EVENT_TYPE_...` values.
    virtual void HandleAntiAddictionError(int type) = 0;

protected:
    virtual ~IComplianceListener() = default;
};

/// Survives every scene load, and ends with the account service.
class GameSDKManager : public Engine::Tracked {
public:
    static constexpr int EVENT_TYPE_AGE_RESTRICT = 1, EVENT_TYPE_NETWORK_ERROR = 2, EVENT_TYPE_HAS_COMPLIANCE = 5;
    static inline const std::vector<std::string> kLoginScopes{"public_profile"};

    static GameSDKManager& Instance();

    /// Reads the client's identifier and token from Config/Account.json. A second call does nothing.
    void InitSDK();
    void StartCheckCompliance(const std::string& userIdentifier);
    bool HasCheckedCompliance() const { return hasCheckedCompliance_; }
    /// A passed check does not carry over to the next account.
    void Logout();

    void RegisterListener(IComplianceListener& listener);
    void UnRegisterListener(IComplianceListener& listener);

private:
    void ComplianceCallback(int code);
    void Notify(int type) const;

    std::vector<IComplianceListener*> restrictActionList_;
    Engine::Subscription onResult_;
    bool hasInit_ = false, hasCheckedCompliance_ = false;
};
