// Implemented by the controller's engineer.
