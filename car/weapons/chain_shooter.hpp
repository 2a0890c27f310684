#pragma once
// A crane weapon that throws the chain hook: the hook tells it when it is
// done (false), so it hides its chain and frees its car again.
class ChainShooter {
 public:
  virtual ~ChainShooter() = default;
  virtual void SetcheckshootChain(bool is) = 0;
};
