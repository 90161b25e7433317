// TODO(#3): remove once the game has a source file of its own.
