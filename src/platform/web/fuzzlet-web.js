// page side
